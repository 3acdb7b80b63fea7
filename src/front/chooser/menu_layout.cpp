/*
 * Builds the chooser's scene: scenery with clouds under one root, and under another the screen
 * that carries Menu. It also makes one hidden card of each kind, which Menu copies to fill its two
 * rows. Node names matter here, because VolumeSlot::Awake and LevelSlot::Awake find the parts of a
 * card by them. Menu::Start and its helpers rely on the handles that Build sets.
 */
#include "core/ui/kit.h"
#include "front/chooser/cards.h"
#include "front/chooser/menu.h"
#include "play/decor/decor.h"

using namespace ui;

namespace {

constexpr Place kCard{0, 0, 272, 470};
constexpr Place kPreview{0, 126, 248, 138};
constexpr float kRowWidth = 1320;

Node& Card(Node& parent, const std::string& name) {
    Node& card = ArtButton(parent, name, "card", kCard).GetNode();
    card.Hide();
    return card;
}

Node& VolumeCard(Node& parent) {
    Node& card = Card(parent, "volumeSlot");
    card.Add<VolumeSlot>();
    Label(card, "title", {0, -20, 240, 70}, {38}).GetNode().Add<LocalizedString>();
    Node& back = Group(card, "back");
    Portrait(back, "preview", kPreview).fit = Image::Fit::kStretch;
    Counter(back, "solved", "icons/star", {8, -140, 190, 58});
    Node& comingSoon = Group(card, "comingsoon");
    Art(comingSoon, "icon", "icons/barrier", {0, 126, 150, 150});
    KeyLabel(comingSoon, "comingsoon", {0, -140, 230, 80}, {28, kFaintInk});
    return card;
}

Node& LevelCard(Node& parent) {
    Node& card = Card(parent, "levelSlot");
    card.Add<LevelSlot>();
    Portrait(card, "preview", kPreview).fit = Image::Fit::kStretch;
    Art(card, "unknown", "icons/question", kPreview);
    KeyLabel(Art(card, "completeprev", "pill", kPreview).GetNode(), "completecityprev", {0, 0, 220, 120}, {24, kWhite});
    KeyLabel(Art(card, "dailypuzzle", "button-red", {0, 222, 230, 52}).GetNode(), "dailypuzzle", {0, 3, 200, 34},
             Light(22));
    Label(card, "title", {0, 16, 244, 66}, {26});
    for (int i = 0; const char* mode : {"names", "silhouettes", "shuffled"}) {
        const Place star{float(i - 1) * 66, -50, 60, 60};
        // Lies under the star, so an unearned star leaves its empty socket showing. The stars
        // stand at x = -66, 0 and 66.
        Art(card, "socket", "icons/star-empty", star);
        Art(card, fmt::format("star{}", i), "icons/star", star);
        // The three mode icons share one spot, as SetStats shows at most one of them. `i` may step
        // only here, at its last use in the pass.
        Art(card, fmt::format("mode{}", i++), fmt::format("icons/mode-{}", mode), {-74, -152, 88, 88});
    }
    for (float y = -110;
         const auto& [name, icon] : {std::pair{"time", "clock"}, {"found", "magnifier"}, {"mistakes", "cross"}}) {
        Art(card, "icon", fmt::format("icons/{}", icon), {4, y, 34, 34});
        Label(card, name, {78, y, 90, 34}, {24, kInk, kClear, Text::Align::kStart}, "–");
        y -= 42;
    }
    return card;
}

// The row's width is given beyond `span`, which its anchors cover.
Node& Row(Node& panel, float span) {
    Node& content = *Scroller(panel, "viewport", {0, 0, kRowWidth, 517}, ScrollView::Axis::kHorizontal).content;
    // The anchors cover the span, such as 900 of 1320. Menu subtracts the same number when it
    // sizes the row, so nine cards of 300 ask for 1800 more; the two places must change together.
    content.anchorMax.x = span / kRowWidth;
    return content;
}

}  // namespace

void Menu::Build() {
    Node& scenery = World::Current().AddRoot("scenery", kScene, {0, 1080});
    Art(scenery, "panorama", "map/france");
    Node& band = Group(scenery, "band", {0, 400, 2700, 0});
    for (const float x : {-1000.F, -150.F, 750.F}) Art(band, "cloud", "clouds/3", {x, x / 25, 300, 165});
    band.Add<HO::Clouds>();

    Node& root = World::Current().AddRoot("chooser", kOverlay, {1366, 768});
    Node& screen = Group(root, "screen", {0, -95});
    Menu& menu = screen.Add<Menu>();
    menu.volumesList = Row(*(menu.volumes = Group(screen, "volumes")), 900);
    menu.levelsList = Row(*(menu.levels = Group(screen, "levels")), 851);
    // The templates hang on the screen and not in the lists, whose children Menu destroys on each
    // refill.
    menu.volumeSlot = VolumeCard(screen);
    menu.levelSlot = LevelCard(screen);

    menu.backButton = IconButton(screen, "backButton", "back", {-610, 400, 96, 96});
    menu.settings = IconButton(screen, "settings", "settings", {610, 400, 96, 96});
    menu.leaderboard = IconButton(screen, "leaderboard", "podium", {500, 400, 96, 96});
    menu.score = Counter(screen, "score", "icons/cup", {-420, 400, 200, 56});
    menu.nextCity = ArtButton(screen, "nextCity", "button-green", {0, 392, 480, 124});
    Node& city = menu.nextCity->GetNode();
    // The group holds the place on the button, which leaves the lens free to move around its own
    // origin in UpdateCity.
    menu.magnify = Art(Group(city, "lens", {-176, 6}), "magnify", "icons/magnifier", {0, 0, 76, 76}).GetNode();
    // Has to start out empty, or UpdateCity takes the labels for filled and never sets the names.
    menu.nextCityName = Label(city, "nextCityName", {44, 24, 330, 42}, Light(32));
    menu.countryName = Label(city, "countryName", {44, -16, 330, 32}, Light(24));
}
