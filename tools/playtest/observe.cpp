/*
 * Describes the running game by walking its node tree afresh on each call, and reads the text
 * tables for SheetRows. The helpers work in world space, where y counts from the bottom, and
 * FromTop flips points on their way out. To learn whether a tap would arrive, Buttons and PointOf
 * work out a node's TapPoint and ask the world which node lies there. State gathers these views
 * into one JSON object, with the picture's objects added while a hidden object scene exists.
 */
#include "playtest/observe.h"

#include "content/australia/australia.h"
#include "content/england/england.h"
#include "content/france/france.h"
#include "content/italy/italy.h"
#include "content/japan/japan.h"
#include "content/mexico/mexico.h"
#include "content/usa/usa.h"
#include "core/cloud/cloud_variables.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "play/picture/effects.h"
#include "play/picture/hidden_object_scene.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

Vec2 FromTop(Vec2 point) {
    return {point.x, Screen().y - point.y};
}

// What the screen's edges and the clipping ancestors leave of a node.
Rect VisiblePart(const Node& node) {
    Rect part = node.WorldBounds().Intersect({{}, Screen()});
    // The walk starts at the node itself, so its own opacity counts, but its own clipping does
    // not, since that affects its children. One fully transparent ancestor empties the result. A
    // node from x 0 to 200 under a clipping parent from 50 to 150 keeps 50 to 150.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->Opacity() == 0) return {};
        if (above != &node && above->clipsChildren) part = part.Intersect(above->WorldBounds());
    }
    return part;
}

void ForEachShown(const std::function<void(const Node&)>& visit) {
    for (const Node* root : World::Current().Roots()) {
        root->Visit([&](const Node& node) {
            if (node.IsShown()) visit(node);
        });
    }
}

// The drawn cell of the mask that has most drawn cells around it, in the node's space.
Vec2 DeepestPoint(const Image& image) {
    // The image must have a mask with at least one row; callers make sure of the mask through
    // MaskedImage.
    const std::vector<std::string>& mask = *image.sprite.mask;
    const int rows = int(mask.size()), columns = int(mask[0].size());
    const auto drawn = [&](int x, int y) {
        // Cells beyond the edge count as not drawn, so a cell at the border scores lower than one
        // well inside.
        return x >= 0 && y >= 0 && x < columns && y < rows && mask[size_t(y)][size_t(x)] == '#';
    };
    int best = 0;
    // Stays the answer when no cell is drawn.
    Vec2 share = kCentre;
    for (int cell = 0; cell < rows * columns; ++cell) {
        const int x = cell % columns, y = cell / columns;
        int around = 0;
        // Counts the drawn cells in the 5 by 5 block around this one, itself included: near 7 is
        // the cell straight above, at offset 0, -1. A cell that is not drawn keeps 0 and is
        // skipped below.
        for (int near = 0; drawn(x, y) && near < 25; ++near) around += drawn(x + near % 5 - 2, y + near / 5 - 2);
        // On a tie the earlier cell stays, in reading order from the top left.
        if (around <= best) continue;
        best = around;
        // Aims at the middle of the cell and flips y, as mask rows run downwards. With 10 columns
        // and 4 rows, cell 2, 1 gives 0.25, 0.625.
        share = {(float(x) + 0.5F) / float(columns), 1 - (float(y) + 0.5F) / float(rows)};
    }
    return image.DrawnRect().At(share);
}

const Image* MaskedImage(const Node& node) {
    const auto* image = node.TryGet<Image>();
    return image && image->sprite.mask ? image : nullptr;
}

// In world space.
Vec2 TapPoint(const Node& node) {
    const Image* image = MaskedImage(node);
    // The centre of a masked image may fall into a gap of its shape, so the mask decides there.
    // For other nodes the centre of the visible part keeps the point on the screen even if the
    // node hangs over its edge.
    return image ? node.WorldTransform().Apply(DeepestPoint(*image)) : VisiblePart(node).Centre();
}

// Matches from the end: for "Menu/Play" the node must be Play and its parent Menu, while Menu may
// lie at any depth. Running out of ancestors before the path ends is no match.
bool HasPath(const Node* node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (!node || node->name != path.substr(slash + 1)) return false;
    return slash == std::string_view::npos || HasPath(node->Parent(), path.substr(0, slash));
}

Json ToJson(const KeyValueStore::Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

void AddPicture(Json& state) {
    state["listed"] = Listed();
    // The reference points into the state, and adding a key to an ordered JSON object may move its
    // entries. So add other keys before this line or after the loop.
    Json& objects = state["objects"] = Json::array();
    for (const PictureObject& object : Objects()) {
        objects.push_back({{"name", object.name},
                           {"sprite", object.sprite},
                           {"eligible", object.eligible},
                           {"left", object.box.min.x},
                           {"top", object.box.min.y},
                           {"width", object.box.Size().x},
                           {"height", object.box.Size().y},
                           {"x", object.point.x},
                           {"y", object.point.y}});
    }
}

template <class Holder>
Json RowsOf() {
    Json rows = Json::array();
    for (const auto& row : Holder::lang()) {
        rows.push_back({{"id", row.id}, {"en", row.en}, {"fr", row.fr}, {"de", row.de}, {"nl", row.nl}});
    }
    // An object with the single key "rows", not an array.
    return {{"rows", rows}};
}

}  // namespace

// The pointers belong to the nodes, so use them before the scene changes.
std::vector<Text*> ShownTexts() {
    std::vector<Text*> texts;
    ForEachShown([&](const Node& node) {
        auto* text = node.TryGet<Text>();
        if (text && !text->text.empty() && !VisiblePart(node).Empty()) texts.push_back(text);
    });
    return texts;
}

std::vector<TapTarget> Buttons() {
    std::vector<TapTarget> buttons;
    ForEachShown([&](const Node& node) {
        // The picture and its objects have buttons too, but those show no press.
        const auto* button = node.TryGet<Button>();
        if (!button || !button->showsPress || VisiblePart(node).Empty()) return;
        // The topmost node is often a label or icon within the button, hence the search outwards
        // from it. A button under something else is left out.
        const Node* hit = World::Current().NodeAt(TapPoint(node));
        if (hit && hit->Enclosing<Button>() == button) buttons.push_back({node.name, FromTop(TapPoint(node))});
    });
    return buttons;
}

std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const Node* object : HO::ListedObjects()) {
        // An object that has been found carries a FoundObject and drops off the list.
        if (!object->TryGet<HO::FoundObject>()) names.push_back(object->name);
    }
    return names;
}

std::vector<PictureObject> Objects() {
    std::vector<PictureObject> objects;
    const HO::ObjectRules rules;
    // Needs a current scene, as State checks before it calls AddPicture. Direct children count,
    // not deeper nodes.
    for (const auto& node : HO::HiddenObjectScene::ho->GetNode().Children()) {
        const Image* image = MaskedImage(*node);
        if (!image || !node->IsShown()) continue;
        const Rect box = node->WorldBounds();
        objects.push_back({node->name,
                           image->sprite.name,
                           rules.IsEligible(*node),
                           {FromTop(box.At(kTopLeft)), FromTop(box.At(kBottomRight))},
                           FromTop(TapPoint(*node))});
    }
    return objects;
}

std::optional<Vec2> PointOf(const std::string& name) {
    // Best of all is a listed object that the tap reaches, then any node that it reaches, then the topmost shown.
    std::optional<Vec2> point;
    int best = 0;
    ForEachShown([&](const Node& node) {
        if (!HasPath(&node, name) || VisiblePart(node).Empty()) return;
        const Node* hit = World::Current().NodeAt(TapPoint(node));
        // 1 is a node that the tap misses, 2 one that it reaches, 3 one that it reaches and that
        // has a mask.
        const int rank = !hit || !hit->IsWithin(node) ? 1 : MaskedImage(node) ? 3 : 2;
        // An equal rank replaces the earlier find, so the node visited last wins.
        if (rank < best) return;
        best = rank;
        point = FromTop(TapPoint(node));
    });
    return point;
}

Json State() {
    Json state = {{"scene", World::Current().SceneName()},
                  {"round", Matchmaking::RunningRound() ? Matchmaking::instance->roundId : -1},
                  {"curtain", CloudFader::IsFadeout()},
                  {"cloud", Json::object()},
                  {"prefs", Json::object()},
                  {"texts", Json::array()},
                  {"buttons", Json::array()}};
    CloudStore& cloud = CloudVariables::Store();
    for (const std::string& key : cloud.Keys()) state["cloud"][key] = ToJson(cloud.Get(key));
    for (const auto& [key, value] : Prefs().All()) state["prefs"][key] = ToJson(value);
    for (const Text* text : ShownTexts()) state["texts"].push_back(text->text);
    for (const TapTarget& button : Buttons()) {
        state["buttons"].push_back({{"name", button.name}, {"x", button.point.x}, {"y", button.point.y}});
    }
    if (HO::HiddenObjectScene::ho) AddPicture(state);
    return state;
}

Json SheetRows(const std::string& name) {
    // Holds functions instead of rows, so just the requested table is built.
    const std::map<std::string, Json (*)()> sheets = {{"common", RowsOf<Data>},     {"usa", RowsOf<USA>},
                                                      {"england", RowsOf<England>}, {"australia", RowsOf<Australia>},
                                                      {"japan", RowsOf<Japan>},     {"mexico", RowsOf<Mexico>},
                                                      {"france", RowsOf<France>},   {"italy", RowsOf<Italy>}};
    if (!sheets.contains(name)) throw std::invalid_argument("there is no sheet " + name);
    return sheets.at(name)();
}

}  // namespace playtest
