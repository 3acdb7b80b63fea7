/*
 * Assembles the curtain's backdrop, cloud sprites and two big clouds. CloudFader::Start draws on
 * these, so they must be in place before it runs.
 */
#include "core/ui/kit.h"
#include "play/curtain/cloud_fader.h"

void CloudFader::Build() {
    Node& root = World::Current().AddRoot("curtain", ui::kCurtain, {1366, 768});
    CloudFader& curtain = root.Add<CloudFader>();
    curtain.back = ui::Backdrop(root.AddChild("back").Stretched(), Color::Hex(0xa9dcf5)).GetNode();
    for (int i = 1; i <= 4; ++i) {
        Sprite cloud = SpriteLibrary::Get(fmt::format("clouds/{}", i));
        cloud.size = cloud.size * 0.8F;  // drawn for the larger canvas of the map
        curtain.cloudTemplates.push_back(cloud);
    }
    // One lies on each side of the centre; the sign of x later decides its exit.
    for (const Vec2 at : {Vec2{-560, -290}, Vec2{580, 300}}) {
        curtain.specialClouds.emplace_back(ui::Art(root, "big cloud", "clouds/big", {at.x, at.y, 720, 384}).GetNode());
    }
}
