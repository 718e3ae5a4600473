#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "dialogs/options_dialog.h"
#include "dialogs/options_records.h"
#include "tests/harness/stand_in_main_window.h"
#include "tests/doubles/program_texts_guard.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/core/program_texts.h"
#include "platform/ui/dialog/internal/dialog_font.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/dialog/standard_control_styles.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/window.h"
#include "resources/dialog_templates_message.h"
#include "resources/dialog_templates_options.h"
#include "resources/dialog_templates_plan_time.h"
#include "resources/dialog_templates_set_time.h"

namespace {

enum class TextKind { Static, CheckBox, RadioButton, PushButton };

std::optional<TextKind> TextKindOf(const DialogItemTemplate& item)
{
    if (item.ClassName == ButtonClass) {
        switch (item.Style & ButtonKindMask) {
        case BS_AUTOCHECKBOX: return TextKind::CheckBox;
        case BS_AUTORADIOBUTTON: return TextKind::RadioButton;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return TextKind::PushButton;
        default: return std::nullopt;
        }
    }
    if (item.ClassName == StaticClass) {
        switch (item.Style & StaticKindMask) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT: return TextKind::Static;
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// What the style takes of a control's width besides its text: the box and its spacing before
// the text of a check box or radio button, the margins and frame of a push button, nothing for
// a static.
int Allowance(TextKind kind)
{
    QStyle* style = QApplication::style();
    QStyleOptionButton option;
    option.text = QStringLiteral("x");
    option.rect = QRect(0, 0, 200, 20);
    switch (kind) {
    case TextKind::CheckBox: return style->subElementRect(QStyle::SE_CheckBoxContents, &option).left();
    case TextKind::RadioButton: return style->subElementRect(QStyle::SE_RadioButtonContents, &option).left();
    case TextKind::PushButton:
        return style->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case TextKind::Static: return 0;
    }
    return 0;
}

// In English and in every language the program carries: a translated text is measured as the
// dialog shows it, looked up by its English.
TEST(DialogLook, EveryTextOfTheSixTemplatesFitsItsControlInTheDialogFont)
{
    const std::array<const DialogTemplate*, 6> templates = {&MessageDialogTemplate, &AboutDialogTemplate,
                                                            &ConfigurationDialogTemplate, &InternationalDialogTemplate,
                                                            &SetTimeDialogTemplate, &PlanTimeDialogTemplate};
    if (const char* expected = std::getenv("MERIDEX_EXPECTED_FACE")) {
        const QFontInfo drawing(DialogFont(MessageDialogTemplate.FontFace, MessageDialogTemplate.FontPointSize));
        ASSERT_EQ(drawing.family().toStdString(), expected) << "the font configuration of this run";
    }
    std::vector<BuiltInCatalogue> languages = {{"en", ""}};
    languages.insert(languages.end(), BuiltInCatalogues().begin(), BuiltInCatalogues().end());
    for (const BuiltInCatalogue& language : languages) {
        const std::optional<MessageCatalogue> catalogue
            = language.Bytes.empty() ? MessageCatalogue() : ParseMessageCatalogue(language.Bytes);
        ASSERT_TRUE(catalogue) << language.Language;
        const ProgramTextsGuard texts(*catalogue, language.Language);
        int measured = 0;
        for (const DialogTemplate* dialog : templates) {
            const DialogBaseUnits base = DialogFontBaseUnits(dialog->FontFace, dialog->FontPointSize);
            const QFontMetrics metrics(DialogFont(dialog->FontFace, dialog->FontPointSize));
            for (const DialogItemTemplate& item : dialog->Items) {
                const std::optional<TextKind> kind = TextKindOf(item);
                if (!kind || item.Text.empty())
                    continue;
                ++measured;
                const std::string_view shown = Translated(item.Text);
                const QString text = FromWindowsText(shown);
                const int textWidth = metrics.size(Qt::TextShowMnemonic, text).width(); // without the &
                const int room = HorizontalDialogUnitsToPixels(item.Width, base) - Allowance(*kind);
                EXPECT_LE(textWidth, room) << language.Language << " " << dialog->Name << " \"" << shown << "\": "
                                           << item.Width << " units";
                EXPECT_LE(metrics.height(), VerticalDialogUnitsToPixels(item.Height, base))
                    << language.Language << " " << dialog->Name << " \"" << shown << "\" is cut at the bottom";
            }
        }
        EXPECT_GE(measured, 30) << "the templates' texts were found";
    }
}

// The colour as "#rrggbb", so that a failure reads as colours.
std::string RenderedPixel(const QImage& image, QWidget* dialogSurface, QWidget* control, QPoint inControl)
{
    return image.pixelColor(control->mapTo(dialogSurface, inControl)).name().toStdString();
}

// Check boxes, radio buttons and group boxes sit on the light-gray face the dialog's WM_CTLCOLOR
// gives, with no lighter rectangle of the style's own button colour around them and no shade
// inside a group box; a disabled check box still shows gray text.
TEST(DialogLook, ControlsShowTheDialogsFaceAroundTheirTextsAndBoxes)
{
    MainWindow main;
    const std::string face = "#c0c0c0"; // 192, 192, 192
    struct Spot {
        const DialogTemplate& Template;
        OptionsMode Mode;
        int16_t Id;
        const char* What;
    };
    const Spot spots[] = {
        {ConfigurationDialogTemplate, OptionsMode::Configuration, 1002, "check box"},
        {ConfigurationDialogTemplate, OptionsMode::Configuration, 1006, "radio button"},
        {InternationalDialogTemplate, OptionsMode::Location, 1004, "check box"},
        {InternationalDialogTemplate, OptionsMode::Location, 1005, "disabled check box"},
        {InternationalDialogTemplate, OptionsMode::Location, 1009, "radio button"},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(std::string(spot.Template.Name) + " " + std::to_string(spot.Id) + " " + spot.What);
        std::array<std::byte, LocationRecordSize> record{};
        std::vector<std::string> seen;
        std::vector<std::string> insideGroups;
        QColor text, disabledText;
        WithNextDialog([&](HWND dialog) {
            RunUntilIdle();
            QWidget* surface = WidgetOf(dialog);
            const QImage image = surface->grab().toImage();
            QWidget* control = WidgetOf(GetDlgItem(dialog, spot.Id));
            const int right = control->width() - 2;
            const int bottom = control->height() - 2;
            // The corners are off the text and off the box, which is centred vertically: an
            // 11-unit check box is 17 pixels high, so the top row is the one above the box.
            for (QPoint point : {QPoint(1, 0), QPoint(right, 1), QPoint(right, bottom)})
                seen.push_back(RenderedPixel(image, surface, control, point));
            // Left of the controls a group holds, inside its frame.
            for (QGroupBox* group : surface->findChildren<QGroupBox*>())
                insideGroups.push_back(RenderedPixel(image, surface, group, {4, group->height() / 2}));
            text = control->palette().color(QPalette::Active, QPalette::WindowText);
            disabledText = control->palette().color(QPalette::Disabled, QPalette::WindowText);
            Click(dialog, IDCANCEL);
        });
        auto dialog = std::make_unique<TOptionsDialog>(&main.window, spot.Template, spot.Mode, 0);
        dialog->TransferBuffer = std::span(record).first(spot.Mode == OptionsMode::Configuration ? ConfigurationRecordSize : LocationRecordSize);
        ExecDialog(std::move(dialog));
        EXPECT_EQ(seen, std::vector<std::string>(3, face));
        EXPECT_EQ(insideGroups, std::vector<std::string>(2, face));
        EXPECT_EQ(text, QColor(0, 0, 0));
        EXPECT_NE(disabledText, text) << "a disabled control's text is grayed";
        EXPECT_GE(std::abs(disabledText.lightness() - 192), 48) << "and still readable on the face";
    }
}

// The rows of `image` with ink (darker than the face) between columns left and right.
int InkRows(const QImage& image, int left, int right)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                ++rows;
                break;
            }
    return rows;
}

// Every group box's title in every language is drawn whole: as many rows of ink as the same
// title drawn alone on a tall sheet, where nothing cuts it (Chinese and Japanese titles take
// their characters from a fallback face taller than the dialog's own).
TEST(DialogLook, EveryGroupBoxTitleIsDrawnWholeInEveryLanguage)
{
    MainWindow main;
    std::vector<BuiltInCatalogue> languages = {{"en", ""}};
    languages.insert(languages.end(), BuiltInCatalogues().begin(), BuiltInCatalogues().end());
    const struct {
        const DialogTemplate& Template;
        OptionsMode Mode;
    } dialogs[] = {{ConfigurationDialogTemplate, OptionsMode::Configuration}, {InternationalDialogTemplate, OptionsMode::Location}};
    for (const BuiltInCatalogue& language : languages) {
        const std::optional<MessageCatalogue> catalogue
            = language.Bytes.empty() ? MessageCatalogue() : ParseMessageCatalogue(language.Bytes);
        ASSERT_TRUE(catalogue) << language.Language;
        const ProgramTextsGuard texts(*catalogue, language.Language);
        for (const auto& shown : dialogs) {
            std::vector<std::string> cut;
            int titles = 0;
            WithNextDialog([&](HWND dialog) {
                RunUntilIdle();
                for (QGroupBox* group : WidgetOf(dialog)->findChildren<QGroupBox*>()) {
                    if (group->title().isEmpty())
                        continue;
                    ++titles;
                    // The box alone, without the controls it holds.
                    QImage drawn(group->size(), QImage::Format_RGB32);
                    drawn.fill(QColor(192, 192, 192));
                    group->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
                    const QFontMetrics metrics = group->fontMetrics();
                    const int left = metrics.averageCharWidth() + 1;
                    const int right = left + metrics.horizontalAdvance(group->title());
                    QImage alone(right + 8, 4 * metrics.height(), QImage::Format_RGB32);
                    alone.fill(QColor(192, 192, 192));
                    {
                        QPainter painter(&alone);
                        painter.setFont(group->font());
                        painter.setPen(QColor(0, 0, 0));
                        painter.drawText(QPoint(left, 2 * metrics.height()), group->title());
                    }
                    // Only the title's rows: the frame's top line is covered behind it.
                    QImage titleRows = drawn.copy(0, 0, drawn.width(), std::min(drawn.height(), 2 * metrics.height()));
                    if (InkRows(titleRows, left, right) != InkRows(alone, left, right))
                        cut.push_back(ToWindowsText(group->title()) + ": " + std::to_string(InkRows(titleRows, left, right))
                                      + " rows of ink of " + std::to_string(InkRows(alone, left, right)));
                }
                Click(dialog, IDCANCEL);
            });
            std::array<std::byte, LocationRecordSize> record {};
            auto dialog = std::make_unique<TOptionsDialog>(&main.window, shown.Template, shown.Mode, 0);
            dialog->TransferBuffer = std::span(record).first(shown.Mode == OptionsMode::Configuration ? ConfigurationRecordSize : LocationRecordSize);
            ExecDialog(std::move(dialog));
            EXPECT_GT(titles, 0) << language.Language << " " << shown.Template.Name << ": no titled group box";
            EXPECT_EQ(cut, std::vector<std::string> {}) << language.Language << " " << shown.Template.Name;
        }
    }
}

}
