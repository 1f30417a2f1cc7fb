/*
 * Builds a tree of widgets from a layout file. For each widget, its type picks a builder that
 * makes it and reads the members of that type; then the members common to all are read, and last
 * its children, by recursion. This order matters: the common members take some defaults from the
 * finished widget, and a parent needs its size before pages are added to it.
 */
#include "platform/widgets/Layout.h"

#include "platform/graphics/Atlas.h"
#include "platform/io/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/LoadingBar.h"
#include "platform/widgets/PageView.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

/// Far deeper than any screen, and far from the end of the stack.
constexpr int kDeepestNesting = 64;

constexpr float kDefaultOutlineWidth = 2;

/// Each of these makes a widget from the members that are its type's own, and gives it its size.
using Builder = Widget* (*)(const Field&);

template <class T>
T* makePictured(const Field& field) {
    T* widget = make<T>();
    widget->setPicture(field["picture"].asString());
    // Without a size of its own in the file, the widget goes on following the size of its picture.
    if (const Field size = field["size"]) widget->setSize(size.asSize());
    const auto [left, top, right, bottom] = field["slice"].asNumbers<4>();
    widget->setSlice({left, top, right, bottom});
    return widget;
}

template <class T>
T* makePanel(const Field& field) {
    T* panel = makePictured<T>(field);
    if (const Field color = field["color"]) {
        // Clamped before the cast, as 300 would otherwise wrap round to 44 in a byte.
        const int opacity = std::clamp(field["colorOpacity"].asInt(kOpaque), 0, kOpaque);
        panel->setBackdrop({color.asColor(), static_cast<std::uint8_t>(opacity)});
    }
    // The default is the panel's own setting, because the views that drag turn clipping on when
    // they are made, and a file that leaves it out must not turn it off.
    panel->setClipping(field["clip"].asBool(panel->isClipping()));
    return panel;
}

Widget* buildPanel(const Field& field) {
    return makePanel<Panel>(field);
}

Widget* buildPageView(const Field& field) {
    return makePanel<PageView>(field);
}

Widget* buildScrollView(const Field& field) {
    auto* view = makePanel<ScrollView>(field);
    // This must follow the view's size, which is the least that the content may have and decides
    // where its top is. A view 200 high with content 500 high starts at offset -300.
    view->setInnerSize(field["innerSize"].asSize());
    return view;
}

Widget* buildImage(const Field& field) {
    return makePictured<ImageView>(field);
}

Widget* buildButton(const Field& field) {
    auto* button = makePictured<Button>(field);
    button->setPressedPicture(field["pressed"].asString());
    button->setDisabledPicture(field["disabled"].asString());
    return button;
}

Widget* buildLoadingBar(const Field& field) {
    auto* bar = makePictured<LoadingBar>(field);
    bar->setPercent(field["percent"].asFloat(LoadingBar::kFull));
    return bar;
}

Widget* buildText(const Field& field) {
    auto* text = make<Text>("", field["fontSize"].asFloat(Text::kDefaultFontSize));
    text->setTextColor(field["color"].asColor());
    if (const Field outline = field["outline"]) {
        text->setOutline(outline.asColor(), field["outlineWidth"].asFloat(kDefaultOutlineWidth));
    }
    text->setAlignment(
        field["align"].asChoice<HAlign>({{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}),
        field["valign"].asChoice<VAlign>(
            {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}}));
    text->setSize(field["size"].asSize());
    text->setMaxWidth(field["maxWidth"].asFloat());
    // The words come last, so that the font, outline, box and width limit are in place when they
    // are laid out.
    text->setText(field["text"].asString());
    return text;
}

Widget* buildTextAtlas(const Field& field) {
    return make<TextAtlas>(field["text"].asString(), field["strip"].asString(), field["glyph"].asSize());
}

Builder chooseBuilder(const Field& type) {
    // Other members may be left out and have a default, but no type could stand in for a missing
    // one, so that is reported.
    if (!type) type.reject("is left out");
    return type.asChoice<Builder>({{"Panel", buildPanel},
                                   {"PageView", buildPageView},
                                   {"ScrollView", buildScrollView},
                                   {"Image", buildImage},
                                   {"Button", buildButton},
                                   {"LoadingBar", buildLoadingBar},
                                   {"Text", buildText},
                                   {"TextAtlas", buildTextAtlas}});
}

Vec2 readScale(const Field& scale) {
    // Takes a pair for the two axes or one number for both: 2 gives {2, 2}, and no scale at all
    // gives {1, 1}.
    if (scale.isList()) return scale.asPoint();
    const float factor = scale.asFloat(1);
    return {factor, factor};
}

void readCommonMembers(Widget& widget, const Field& field) {
    widget.setName(field["name"].asString());
    widget.setTag(field["tag"].asInt(kNoTag));
    widget.setPosition(field["at"].asPoint());
    // The anchor and, below, touchability default to what the constructor chose. A fixed default
    // would undo the panel's lower left anchor and the button's readiness for touch.
    widget.setAnchor(field["anchor"].asPoint(widget.getAnchor()));
    widget.setScale(readScale(field["scale"]));
    widget.setRotation(field["rotation"].asFloat());
    widget.setZOrder(field["z"].asInt());
    widget.setVisible(field["visible"].asBool(true));
    widget.setOpacity(field["opacity"].asInt(kOpaque));
    widget.setColor(field["tint"].asColor());
    widget.setTouchEnabled(field["touchable"].asBool(widget.isTouchEnabled()));
}

void attach(Widget& parent, Widget* child) {
    // What is added to a dragged view itself would stay put while its content moves. addPage also
    // shifts the page: in a view 300 wide, the third one moves 600 to the right.
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        pages->addPage(child);
    } else if (auto* list = dynamic_cast<ScrollView*>(&parent)) {
        list->getContent()->addChild(child);
    } else {
        parent.addChild(child);
    }
}

Widget* readWidget(const Field& field, int depth) {
    Widget* widget = chooseBuilder(field["type"])(field);
    readCommonMembers(*widget, field);

    const Field children = field["children"];
    // The root has depth 0. A widget at depth 64 is still built, but its children are not read,
    // which bounds the recursion whatever the file holds.
    if (depth == kDeepestNesting) {
        children.reject("are nested too deeply");
        return widget;
    }
    // A child has its position and its own children before it is attached, and addPage relies on
    // that position. Children are attached in the order of the file.
    for (const Field& child : children.elements()) attach(*widget, readWidget(child, depth + 1));
    return widget;
}

}  // namespace

Widget* loadLayout(std::string_view file) {
    // It has a name so that it lasts until the whole tree is read; a temporary would be gone at
    // the end of this line.
    const Atlas::Together together;
    const std::optional<Widget*> root = Field::read(file, [](const Field& field) { return readWidget(field, 0); });
    return root ? *root : make<Panel>();
}

}  // namespace peach
