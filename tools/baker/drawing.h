#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "baker/catalogue.h"
#include "baker/element.h"

namespace baker {

// What every source may draw on.
struct Studio {
    explicit Studio(const fs::path& projectRoot);

    fs::path root;
    Catalogue catalogue;
    std::map<std::string, std::string> props;  // SVG templates by element name
};

// A source file with the baker's own elements and paints (docs/pictures.md) turned into plain SVG.
class Drawing {
public:
    // Throws, naming the line, at the first thing that it cannot read.
    Drawing(const Studio& studio, const fs::path& file);

    pugi::xml_node Root() const { return document_.document_element(); }
    Box ViewBox() const;
    const std::set<std::string>& SpritesDrawn() const { return spritesDrawn_; }

    // The whole drawing, less the top-level groups of those ids; or just one such group, "" when there is none.
    std::string SvgWithout(const std::set<std::string>& ids) const;
    std::string SvgOf(const std::string& id) const;

private:
    void Expand(pugi::xml_node node);
    void ExpandChildren(pugi::xml_node node);
    void ExpandOwnElement(pugi::xml_node node);
    std::string Markup(pugi::xml_node node);
    std::string Brush(const Brushes& brushes, pugi::xml_node node, Element& element, bool clip);
    std::string Prop(const std::string& name, Element& element) const;
    std::string Sprite(const Element& element);
    void ResolvePaint(pugi::xml_attribute paint);
    std::string Wrap(const std::string& content) const;

    const Studio& studio_;
    pugi::xml_document document_;
    std::string definitions_;
    std::map<std::string, std::string> gradientIds_;
    std::set<std::string> spritesDrawn_;
    int clips_ = 0;
    bool spriteBoxDefined_ = false;
};

}  // namespace baker
