/*
 * Builds the map scene in one pass: a road that scrolls sideways, an overlay with the header and
 * buttons, and the hub's windows. Build adds the LevelsMap component first, because the steps
 * after it store handles to the nodes they make in its fields. Everything on the road hangs under
 * one land node and shares its x axis, on which the first level stands at -500. The overlay is a
 * canvas of its own, so its places count from a screen edge or corner and do not move with the
 * road.
 */
#include "core/data/data.h"
#include "core/ui/kit.h"
#include "front/map/level_button.h"
#include "front/map/levels_map.h"
#include "front/rewards/collections.h"
#include "front/rewards/daily_bonus.h"
#include "play/decor/decor.h"
#include "play/tournament/lost_window.h"
#include "play/tournament/tournament.h"

using namespace ui;

namespace {

constexpr float kHeight = 1080;
constexpr float kRoadY = -260;
constexpr float kFirstLevelX = -500;  // so that the map's start position puts the next level in the middle

// The node stays hidden because it is only the model kept in lvlButton, not a level on the road.
// Both looks, locked and unlocked, are built under the same pivot, with the number added after
// them.
Node& LevelTemplate(Node& parent) {
    Node& node = parent.AddChild("lvlButton");
    node.Hide();
    node.Add<LevelButton>();
    Node& pivot = node.AddChild("pivot");
    Art(pivot, "locked", "level-locked");
    ArtButton(pivot, "unlocked", "level-open", {});
    Label(pivot, "level", {0, 4, 112, 80}, Light(60));
    return node;
}

Node& CloudTemplate(Node& parent) {
    Node& node = parent.AddChild("cloud");
    node.Hide();
    node.Add<Image>();
    Cloud& cloud = node.Add<Cloud>();
    for (int i = 1; i <= 4; ++i) cloud.clouds.push_back(SpriteLibrary::Get(fmt::format("clouds/{}", i)));
    return node;
}

// Takes the bare icon name and adds the "icons/" folder itself. The picture becomes a child called
// "icon", the name by which BuildButtons finds it again to animate it.
Button& SideButton(Node& overlay, const std::string& name, const std::string& icon, const Place& place) {
    Button& button = ArtButton(overlay, name, "round", place);
    Art(button.GetNode(), "icon", "icons/" + icon, {0, 6, 104, 104});
    return button;
}

}  // namespace

void LevelsMap::Build() {
    // The road always fills the screen's height; the overlay is laid out like every other screen.
    Node& root = World::Current().AddRoot("levelsMap", kScene, {0, kHeight});
    LevelsMap& hub = root.Add<LevelsMap>();
    hub.BuildRoad(root);
    Node& overlay = Canvas("mapOverlay", kOverlay);
    hub.BuildHeader(overlay);
    hub.BuildButtons(overlay);
    hub.tournament = Tournament::Build();
    hub.collectionsWindow = Collections::Build();
    hub.lostWindow = LostWindow::Build();
    hub.dailyBonus = DailyBonus::Build();
}

void LevelsMap::BuildRoad(Node& root) {
    ScrollView& view = root.Add<ScrollView>();
    view.axis = ScrollView::Axis::kHorizontal;
    // Both handles refer to the same node, so scrolling the view moves the map and, with it, the
    // land and all that is placed on it.
    view.content = map = root.AddChild("map");
    Node& land = map->AddChild("land");

    // The panoramas lie side by side, each a hair wider than its place so that no seam shows.
    const float left = kFirstLevelX - kLevelPitch * kRoadScale / 2 - SpriteLibrary::Get("map/start").size.x;
    // The start panorama ends half a level pitch before the first level: -500 - 150 * 1.2 / 2 =
    // -590. The countries follow from there to the right.
    float right = left;
    // Appends one panorama at the right end and returns its centre. With right at -590 and art
    // 2000 wide, the image is centred at 410 and drawn 2002 wide, right moves on to 1410, and 1410
    // - 1000 gives the same centre back.
    const auto addPanorama = [&](const std::string& name) {
        const Sprite& art = SpriteLibrary::Get("map/" + name);
        Group(land, name + " panorama", {right + art.size.x / 2, 0, art.size.x + 2, kHeight}).Add<Image>(art);
        right += art.size.x;
        return right - art.size.x / 2;
    };
    addPanorama("start");
    std::vector<float> centres;
    for (const DataTypes::Volumes& volume : Data::volumes()) centres.push_back(addPanorama(std::string(volume.prefix)));
    // Puts the pivot where the land's x is 0, so that positions on the land need no shift for the
    // width of the art. With left at -2000 and right at 8000, the pivot is 2000 / 10000 = 0.2 of
    // the width.
    map->Sized(right - left, kHeight).Pivoted({-left / (right - left), 0.5F});
    land.AnchoredTo(map->pivot);

    levelsContent = Group(land, "levelsContent", {kFirstLevelX, kRoadY}).Scaled(kRoadScale);
    levelsContent->childReach = 400;  // the avatar below its level
    // Narrower than the country, so that its fog does not reach over the last level before it.
    for (size_t i = 0; const DataTypes::Volumes& volume : Data::volumes()) {
        // Both loops walk the volumes in the same order, so centres[i] belongs to this volume and
        // clouds ends up with one region for each, in that order.
        clouds.emplace_back(Group(land, std::string(volume.prefix), {centres[i++] + 60, -90, 2300, kHeight}));
    }
    lvlButton = LevelTemplate(root);
    cloud = CloudTemplate(root);

    // Where the road ends.
    const float end = kFirstLevelX + kLevelPitch * kRoadScale * float(Level::Count());
    // The end lies one pitch beyond the last level: with 30 levels, -500 + 180 * 30 = 4900, while
    // the last stands at 4720. The barrier is 280 further on, which leaves the avatar room at the
    // end itself.
    underconstruction = ArtButton(land, "underconstruction", "icons/barrier", {end + 280, kRoadY + 50, 230, 230});
    KeyLabel(Art(underconstruction->GetNode(), "sign", "pill", {0, -140, 380, 64}).GetNode(), "underconstruction",
             {0, 0, 340, 50}, {30, kWhite});
    roadEnd = Group(land, "roadEnd", {end, kRoadY + 200});
    avatar = Portrait(*roadEnd, "avatar", {0, 0, 180, 180});
    avatar->catchesTaps = true;
    // The scale applies to the whole marker, so the frame and pointer added below shrink with the
    // portrait: 180 becomes 126.
    Node& marker = avatar->GetNode().Scaled(kMarkerScale);
    marker.Add<Button>();
    Art(marker, "frame", "avatar-frame-player", {0, 0, 204, 204});
    avatarPointer = Art(marker, "avatarPointer", "pointer").GetNode();
}

void LevelsMap::BuildHeader(Node& overlay) {
    Node& card = Art(overlay, "playerCard", "pill", {300, -80, 420, 116, kTopLeft}).GetNode();
    avatarName = Label(card, "avatarName", {36, 24, 290, 44}, {34, kWhite});
    lvlFill = Bar(card, "experience", {56, -24, 250, 28});
    Node& star = Art(card, "star", "icons/star", {-76, -22, 70, 70}).GetNode();
    lvl = Label(star, "lvl", {0, -3, 38, 32}, {25});
    // Added after the card, whose left end it overlaps: the card spans x 90 to 510, the portrait
    // 28 to 156.
    avatarProfile = Portrait(overlay, "profile", {92, -84, 128, 128, kTopLeft});
    avatarProfile->catchesTaps = true;
    profile = avatarProfile->GetNode().Add<Button>();
    Art(avatarProfile->GetNode(), "frame", "avatar-frame-player", {0, 0, 144, 144});

    currentEpisode = Ribbon(overlay, {0, -84, 620, 130, kTop});

    coins = Counter(overlay, "coins", "coin", {-230, -76, 300, 80, kTopRight});
    // Counter returns its text, so this resizes the number inside the counter and leaves the frame
    // as it was placed.
    coins->GetNode().Sized(140, 60).At(0, 0);
    addMoney = IconButton(overlay, "addMoney", "plus", {-96, -76, 96, 96, kTopRight});
}

void LevelsMap::BuildButtons(Node& overlay) {
    leaderboard = SideButton(overlay, "leaderboard", "podium", {104, 100, 150, 150, kBottomLeft});
    collections = SideButton(overlay, "collections", "album", {274, 100, 150, 150, kBottomLeft});
    watchad = SideButton(overlay, "watchad", "video", {-274, 100, 150, 150, kBottomRight});
    // The wave goes on the icon child, not on the button, so the round plate behind it is left
    // alone.
    watchad->GetNode().Child("icon").Add<WaveAnimation>().amplitude = 4;
    settings = IconButton(overlay, "settings", "settings", {-104, 100, 150, 150, kBottomRight});
    play = TextButton(overlay, "play", "play", {0, 98, 480, 146, kBottom});
    looseTimer = Counter(overlay, "looseFrame", "icons/clock", {0, -200, 260, 70, kTop});
    // The frame is the text's parent. Keeping its handle lets the clock and the time be shown or
    // hidden together.
    looseFrame = looseTimer->GetNode().Parent();
}
