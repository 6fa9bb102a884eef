/*
 * Lays out attributed text with Pango, both to measure it and to draw it. The runs are joined into
 * one string, and each run's font, colour, baseline offset and kerning become attributes over its
 * byte range. Measuring and drawing use separate long-lived contexts, the second updated to the
 * target on each call, but both are built by makeContext with the same options and font map, so
 * the same text is laid out under the same settings.
 */
#include "platform/linux/draw/text_system.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace linuxhost::draw {
namespace {

constexpr const char* systemFontFamily = "Inter";

PangoWeight pangoWeight(platform::FontWeight weight) {
    switch (weight) {
        case platform::FontWeight::regular:
            return PANGO_WEIGHT_NORMAL;
        case platform::FontWeight::medium:
            return PANGO_WEIGHT_MEDIUM;
        case platform::FontWeight::semibold:
            return PANGO_WEIGHT_SEMIBOLD;
        case platform::FontWeight::bold:
            return PANGO_WEIGHT_BOLD;
    }
    return PANGO_WEIGHT_NORMAL;
}

// Pango has 1024 units to the point, so 1.5 points become 1536.
int pangoUnits(double points) {
    return static_cast<int>(std::lround(points * PANGO_SCALE));
}

FontDescriptionPtr fontDescription(platform::Font font) {
    FontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), systemFontFamily);
    pango_font_description_set_weight(description.get(), pangoWeight(font.weight));
    // Absolute sizes are in user-space units, so one point stays one unit whatever resolution
    // the font map assumes.
    pango_font_description_set_absolute_size(description.get(), font.pointSize * PANGO_SCALE);
    return description;
}

// Stretches 0 to 1 over Pango's 16-bit range, so 0.5 becomes 32768. Clamping first keeps an
// out-of-range component from wrapping around in the cast.
guint16 colourChannel(double component) {
    return static_cast<guint16>(std::lround(std::clamp(component, 0.0, 1.0) * 65535));
}

// The list takes ownership of the attribute, so callers must not free it. The range is in bytes,
// with the end left out.
void insertAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start,
                     std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

// Pango wants valid UTF-8 and byte ranges into it, so each run is made valid on its own before
// the ranges are counted.
std::string validUtf8(const std::string& text) {
    // With an explicit length, a zero byte inside the text counts as invalid and is replaced too,
    // so the result can be read as a C string.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

GObjectPtr<PangoLayout> makeLayout(PangoContext& context, const platform::AttributedString& text) {
    GObjectPtr<PangoLayout> layout(pango_layout_new(&context));
    // Applies wherever a run brings no font of its own.
    auto defaultFont = fontDescription(platform::Font{});
    pango_layout_set_font_description(layout.get(), defaultFont.get());

    std::string joined;
    PangoAttrList* attributes = pango_attr_list_new();
    for (auto& run : text.runs) {
        // The range comes from the joined string's size after repair, in bytes and not characters:
        // if the first run takes 2 bytes for one accented letter, a second run of "ab" covers 2 to
        // 4.
        std::size_t start = joined.size();
        joined += validUtf8(run.text);
        std::size_t end = joined.size();
        if (run.font) {
            auto description = fontDescription(*run.font);
            insertAttribute(attributes, pango_attr_font_desc_new(description.get()), start, end);
        }
        if (run.foreground) {
            auto& colour = *run.foreground;
            insertAttribute(
                attributes,
                pango_attr_foreground_new(colourChannel(colour.red), colourChannel(colour.green),
                                          colourChannel(colour.blue)),
                start, end);
            // Pango keeps opacity apart from the colour, so it needs an attribute of its own over
            // the same range.
            insertAttribute(attributes,
                            pango_attr_foreground_alpha_new(colourChannel(colour.alpha)), start,
                            end);
        }
        if (run.baselineOffset) {
            insertAttribute(attributes, pango_attr_rise_new(pangoUnits(*run.baselineOffset)), start,
                            end);
        }
        if (run.kerning) {
            insertAttribute(attributes, pango_attr_letter_spacing_new(pangoUnits(*run.kerning)),
                            start, end);
        }
    }
    pango_layout_set_text(layout.get(), joined.data(), static_cast<int>(joined.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list, so this gives up just the local one.
    pango_attr_list_unref(attributes);
    return layout;
}

}  // namespace

GObjectPtr<PangoContext> TextSystem::makeContext() {
    // Made once and shared by both contexts, so fonts loaded for measuring serve drawing too.
    if (!fontMap_) fontMap_.reset(pango_cairo_font_map_new());
    GObjectPtr<PangoContext> context(pango_font_map_create_context(fontMap_.get()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // At 72 dots per inch, a point is exactly one unit.
    pango_cairo_context_set_resolution(context.get(), 72);
    return context;
}

PangoContext& TextSystem::measuringContext() {
    // Kept apart from the drawing context, whose transformation changes with its targets and could
    // affect measurements.
    if (!measuringContext_) measuringContext_ = makeContext();
    return *measuringContext_;
}

platform::Size TextSystem::measure(const platform::AttributedString& text) {
    auto layout = makeLayout(measuringContext(), text);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

platform::FontMetrics TextSystem::metrics(platform::Font font) {
    auto description = fontDescription(font);
    // A null language makes Pango use the context's own. The result is a reference that has to be
    // given up below.
    PangoFontMetrics* metrics =
        pango_context_get_metrics(&measuringContext(), description.get(), nullptr);
    platform::FontMetrics result{
        static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE,
        -static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE};
    pango_font_metrics_unref(metrics);
    return result;
}

GObjectPtr<PangoLayout> TextSystem::layoutFor(cairo_t* cairo,
                                              const platform::AttributedString& text) {
    // One context serves every drawing: making a context per text costs more than laying the
    // text out, and updating it to the target's transform is all a new one would add.
    if (!drawingContext_) drawingContext_ = makeContext();
    // Needed on each call, since the context may still carry the transformation of the previous
    // target.
    pango_cairo_update_context(cairo, drawingContext_.get());
    return makeLayout(*drawingContext_, text);
}

}  // namespace linuxhost::draw
