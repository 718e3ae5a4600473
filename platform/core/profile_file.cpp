/*
 * Reads and edits a text of [section] headers and key=value lines while keeping the rest of its
 * bytes as they were. A document holds the loaded text in Bytes and the writes as a list in
 * Changes; the two are merged only when Text or Save asks PlanEdits for the replacements and
 * copies the bytes between them. Reads look at the merged text when changes are pending, so a
 * write is seen by the next read. Load remembers the path and its resolved place for Save, and a
 * document whose load ended as Unreadable cannot be saved.
 */
#include "platform/core/profile_file.h"

#include <algorithm>
#include <vector>

#include "platform/core/internal/atomic_replace.h"
#include "platform/core/internal/profile_path_walk.h"

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text)
{
    std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

// Only A to Z are folded, so other bytes, such as those of UTF-8 letters, must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// What a caller hands in ends at the first character that could start another line.
std::string_view SingleLine(std::string_view text)
{
    // The explicit length 3 brings the NUL into the set; a view made from the bare literal would
    // end before it.
    std::size_t end = text.find_first_of(std::string_view("\r\n\0", 3));
    return end == std::string_view::npos ? text : text.substr(0, end);
}

enum class LineKind { Header, Entry, Other };

// The views point into the line that was parsed, so they last no longer than its text.
struct ParsedLine {
    LineKind Kind = LineKind::Other;
    std::string_view Name;  // section name or key
    std::string_view Value; // entries only
};

ParsedLine ParseLine(std::string_view content)
{
    // The first character decides before any '=' is looked for: ";a=b" is ignored, "[a=b]" is a
    // header, and "[a=b" without its bracket is no entry either.
    std::string_view text = Trim(content);
    if (text.empty() || text.front() == ';')
        return {};
    if (text.front() == '[') {
        std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return {};
        // Whatever follows the first ']' is ignored: "[Main] x" names the section "Main".
        return {LineKind::Header, Trim(text.substr(1, close - 1)), {}};
    }
    // Only the first '=' splits the line: "a = b = c" has the key "a" and the value "b = c".
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    std::string_view key = Trim(text.substr(0, equals));
    if (key.empty())
        return {};
    std::string_view value = Trim(text.substr(equals + 1));
    std::size_t nul = value.find('\0');
    if (nul != std::string_view::npos)
        value = value.substr(0, nul);
    return {LineKind::Entry, key, value};
}

// Leading decimal number with an optional sign; digits accumulate modulo 2^32.
int32_t LeadingNumber(std::string_view value)
{
    std::size_t position = 0;
    bool negative = false;
    if (position < value.size() && (value[position] == '+' || value[position] == '-')) {
        negative = value[position] == '-';
        ++position;
    }
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967297" gives 1.
    // "12abc" gives 12, "-5" gives -5, and a text without leading digits gives 0.
    uint32_t magnitude = 0;
    for (; position < value.size() && value[position] >= '0' && value[position] <= '9'; ++position)
        magnitude = magnitude * 10u + static_cast<uint32_t>(value[position] - '0');
    if (negative)
        magnitude = 0u - magnitude;
    return static_cast<int32_t>(magnitude);
}

// Names a write may use: each reads back as itself (see the header).
bool IsWritableSection(std::string_view section)
{
    // An empty name passes, since "[]" reads back as an empty section name.
    return section.find(']') == std::string_view::npos && Trim(section).size() == section.size();
}

bool IsWritableKey(std::string_view key)
{
    return !key.empty() && Trim(key).size() == key.size() && key.find('=') == std::string_view::npos
        && key.front() != ';' && key.front() != '[';
}

// One line of a text: [Begin, ContentEnd) is its content, [ContentEnd, End) its ending.
struct LineSpan {
    std::size_t Begin = 0;
    std::size_t ContentEnd = 0;
    std::size_t End = 0;
};

// Calls visit(line, content) for each line of text[from..], in order, until it returns false.
template <class Visit>
void ForEachLine(std::string_view text, std::size_t from, Visit visit)
{
    // A newline at the very end starts no further line. "a\r\nb" gives "a" with End 3, then "b"
    // with ContentEnd and End both 4.
    for (std::size_t position = from; position < text.size();) {
        const std::size_t newline = text.find('\n', position);
        LineSpan line;
        line.Begin = position;
        if (newline == std::string_view::npos) {
            line.ContentEnd = line.End = text.size();
        } else {
            // The test newline > position keeps the look back inside this line; for an empty first
            // line it would otherwise index before the text.
            line.ContentEnd = newline > position && text[newline - 1] == '\r' ? newline - 1 : newline;
            line.End = newline + 1;
        }
        if (!visit(line, text.substr(line.Begin, line.ContentEnd - line.Begin)))
            return;
        position = line.End;
    }
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}

// Replaces Bytes[Begin, End) with Insert; a document's edits never overlap.
struct ProfileDocument::Edit {
    // Offsets count from the start of Bytes, byte order mark included. Begin == End is a pure
    // insertion.
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::string Insert;
};

ProfileDocument::ProfileDocument() = default;
ProfileDocument::~ProfileDocument() = default;
ProfileDocument::ProfileDocument(const ProfileDocument&) = default;
ProfileDocument::ProfileDocument(ProfileDocument&&) noexcept = default;
ProfileDocument& ProfileDocument::operator=(const ProfileDocument&) = default;
ProfileDocument& ProfileDocument::operator=(ProfileDocument&&) noexcept = default;

ProfileDocument ProfileDocument::Parse(std::string_view text)
{
    ProfileDocument document;
    document.Bytes = std::string(text);
    return document;
}

ProfileLoadResult ProfileDocument::Load(const std::string& path)
{
    ProfileLoadResult result;
    ProfilePathResolution resolution = ResolveProfilePath(path);
    result.Status = resolution.Status;
    result.Problem = resolution.Problem;
    // Any other status skips the read and leaves the document without bytes.
    if (resolution.Status == ProfileLoadStatus::Loaded) {
        result.Problem = ReadRegularFile(*resolution.Place, result.Document.Bytes);
        if (result.Problem != ProfileProblem::None)
            result.Status = ProfileLoadStatus::Unreadable;
    }
    // Refusing here keeps a later Save from replacing a file whose contents were never read. A
    // status other than Unreadable keeps path and place, even if nothing was loaded, so Save can
    // write there.
    if (result.Status == ProfileLoadStatus::Unreadable) {
        result.Document.Refused = true;
    } else {
        result.Document.LoadedPath = path;
        result.Document.Place = std::move(resolution.Place);
    }
    return result;
}

std::string_view ProfileDocument::Body() const
{
    // Some editors put a byte order mark before the first line; it is kept but not read.
    std::string_view text = Bytes;
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string_view ProfileDocument::LineEnding() const
{
    // The first line's ending is used for all added lines, even in a text that mixes both kinds;
    // existing lines keep their own.
    const std::string_view body = Body();
    const std::size_t newline = body.find('\n');
    if (newline == std::string_view::npos)
        return "\n";
    return newline > 0 && body[newline - 1] == '\r' ? "\r\n" : "\n";
}

ProfileValues ProfileDocument::ReadValues(std::string_view section, std::span<const std::string_view> keys) const
{
    ProfileValues values;
    values.Values.resize(keys.size());
    std::string_view text = Bytes;
    // The values found are views. With pending changes they point into merged text that the result
    // itself keeps alive, shared so that copies of the result stay valid. Without changes they
    // point into Bytes, so the document must outlive them unchanged.
    if (!Changes.empty()) {
        values.Storage = std::make_shared<const std::string>(Text());
        text = *values.Storage;
    }
    const std::size_t start = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    bool inSection = false;
    std::size_t left = keys.size();
    ForEachLine(text, start, [&](const LineSpan&, std::string_view content) {
        const ParsedLine parsed = ParseLine(content);
        if (parsed.Kind == LineKind::Header) {
            // Only the first copy of a section is read.
            if (inSection)
                return false;
            inSection = EqualIgnoringCase(parsed.Name, section);
            return true;
        }
        if (!inSection || parsed.Kind != LineKind::Entry)
            return true;
        // A slot already filled is passed over, so the first line with a key wins over later
        // copies.
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (!values.Values[index] && EqualIgnoringCase(parsed.Name, keys[index])) {
                values.Values[index] = parsed.Value;
                --left;
                break;
            }
        }
        // Stops as soon as each key asked for has its value.
        return left > 0;
    });
    return values;
}

int32_t ProfileValues::ReadInt(std::size_t index, int32_t defaultValue) const
{
    // The default stands in for a missing key only: "Size=" or "Size=abc" gives 0.
    return Values[index] ? LeadingNumber(*Values[index]) : defaultValue;
}

std::string ProfileValues::ReadString(std::size_t index, std::string_view defaultValue, std::size_t bufferSize) const
{
    const std::string_view value = Values[index] ? *Values[index] : defaultValue;
    // The size counts a closing NUL, as for a C buffer: 5 cuts "window" to "wind", while 0 and 1
    // both give "". The default is cut the same way.
    std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(value.substr(0, room));
}

int32_t ProfileDocument::ReadInt(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    return ReadValues(section, std::span(&key, 1)).ReadInt(0, defaultValue);
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
    std::string_view defaultValue, std::size_t bufferSize) const
{
    return ReadValues(section, std::span(&key, 1)).ReadString(0, defaultValue, bufferSize);
}

void ProfileDocument::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // The cut comes before the name checks, so these judge exactly the text that would be written.
    section = SingleLine(section);
    key = SingleLine(key);
    value = SingleLine(value);
    if (!IsWritableSection(section) || !IsWritableKey(key))
        return;
    // Keeps one change per section and key, so PlanEdits never plans two edits for one line. A
    // repeated write changes the value but keeps the place and spelling of the first.
    for (Change& change : Changes) {
        if (EqualIgnoringCase(change.Section, section) && EqualIgnoringCase(change.Key, key)) {
            change.Value = std::string(value);
            return;
        }
    }
    Changes.push_back(Change {std::string(section), std::string(key), std::string(value)});
}

// One pass over the bytes finds, for the sections written, the first copy of each and where
// its last non-blank line ends, and in it the line of each key written. A key found gets its
// value replaced; the keys not found follow the section's last non-blank line; sections not
// found follow at the end, in the order they were first written.
std::vector<ProfileDocument::Edit> ProfileDocument::PlanEdits() const
{
    struct SectionPlan {
        std::string_view Name;
        std::vector<std::size_t> Changes; // indexes into Changes
        bool Found = false;
        std::size_t InsertAt = 0;
    };
    struct KeyPlan {
        bool Found = false;
        std::size_t ValueBegin = 0;
        std::size_t ValueEnd = 0;
    };
    // Groups the changes by section, ignoring case, in the order the sections were first written.
    std::vector<SectionPlan> sections;
    for (std::size_t index = 0; index < Changes.size(); ++index) {
        auto same = [&](const SectionPlan& plan) { return EqualIgnoringCase(plan.Name, Changes[index].Section); };
        auto found = std::find_if(sections.begin(), sections.end(), same);
        if (found == sections.end())
            found = sections.insert(sections.end(), SectionPlan {Changes[index].Section, {}, false, 0});
        found->Changes.push_back(index);
    }
    std::vector<KeyPlan> keys(Changes.size());

    const std::string_view text = Bytes;
    SectionPlan* open = nullptr;
    // The start is the length of the byte order mark, or 0, so that the line offsets count in
    // Bytes as the edits need.
    ForEachLine(text, text.size() - Body().size(), [&](const LineSpan& line, std::string_view content) {
        const ParsedLine parsed = ParseLine(content);
        if (parsed.Kind == LineKind::Header) {
            // Each header closes the open section. A second copy of a section finds its plan
            // already marked Found and opens nothing, so its keys stay untouched, just as
            // ReadValues does not read them.
            open = nullptr;
            for (SectionPlan& plan : sections) {
                if (!plan.Found && EqualIgnoringCase(parsed.Name, plan.Name)) {
                    plan.Found = true;
                    // Starts right below the header, which is where keys go in a section with no
                    // other lines.
                    plan.InsertAt = line.End;
                    open = &plan;
                    break;
                }
            }
            return true;
        }
        if (!open)
            return true;
        // Comment lines move the place too, but blank ones do not, so the empty lines before the
        // next header stay behind the added keys.
        if (!Trim(content).empty())
            open->InsertAt = line.End;
        if (parsed.Kind == LineKind::Entry) {
            for (std::size_t index : open->Changes) {
                if (!keys[index].Found && EqualIgnoringCase(parsed.Name, Changes[index].Key)) {
                    // The replaced part runs from just after the '=' to the line ending, blanks
                    // included: writing 7 over "Size = 5" gives "Size =7", and the ending stays as
                    // it was.
                    keys[index] = KeyPlan {true, line.Begin + content.find('=') + 1, line.ContentEnd};
                    break;
                }
            }
        }
        return true;
    });

    const std::string_view ending = LineEnding();
    // The last line may have no ending; the first line added after it gives it one.
    bool endingOwed = !Body().empty() && text.back() != '\n';
    auto lineOf = [&](const Change& change) { return change.Key + "=" + change.Value + std::string(ending); };
    // Hands out the owed ending once, to the first insertion at the end of the text. Adding y=2 to
    // "[A]\nx=1" therefore inserts "\ny=2\n", and a new section after it gets no second line
    // break.
    auto startAt = [&](std::size_t position) {
        std::string start;
        if (endingOwed && position == text.size()) {
            start = ending;
            endingOwed = false;
        }
        return start;
    };

    std::vector<Edit> edits;
    for (std::size_t index = 0; index < Changes.size(); ++index) {
        if (keys[index].Found)
            edits.push_back(Edit {keys[index].ValueBegin, keys[index].ValueEnd, Changes[index].Value});
    }
    for (const SectionPlan& plan : sections) {
        if (!plan.Found)
            continue;
        std::string added;
        for (std::size_t index : plan.Changes)
            if (!keys[index].Found)
                added += lineOf(Changes[index]);
        // startAt is called only when there is something to insert, since the call may use up the
        // owed ending.
        if (!added.empty())
            edits.push_back(Edit {plan.InsertAt, plan.InsertAt, startAt(plan.InsertAt) + added});
    }
    for (const SectionPlan& plan : sections) {
        if (plan.Found)
            continue;
        std::string added = startAt(text.size()) + "[" + std::string(plan.Name) + "]" + std::string(ending);
        for (std::size_t index : plan.Changes)
            added += lineOf(Changes[index]);
        edits.push_back(Edit {text.size(), text.size(), std::move(added)});
    }
    // Edits can share a position at the end of the text, and stability keeps them as pushed: a
    // value replaced in a last line "x=", then keys added to the last section, then new sections.
    // In another order the added keys would land under the wrong header.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.Begin < b.Begin; });
    return edits;
}

std::string ProfileDocument::Text() const
{
    if (Changes.empty())
        return Bytes;
    std::string text;
    std::size_t position = 0;
    // Copies the untouched bytes before each edit, then its text, and skips what it replaces; this
    // needs the edits sorted and free of overlap.
    for (const Edit& edit : PlanEdits()) {
        text.append(Bytes, position, edit.Begin - position);
        text += edit.Insert;
        position = edit.End;
    }
    text.append(Bytes, position);
    return text;
}

bool ProfileDocument::Save(const std::string& path) const
{
    if (Refused)
        return false;
    // The remembered place serves only the very path given to Load; any other path, or a document
    // made by Parse, is resolved now.
    std::shared_ptr<const ProfilePlace> place = path == LoadedPath ? Place : nullptr;
    if (!place) {
        ProfilePathResolution resolution = ResolveProfilePath(path);
        if (resolution.Status == ProfileLoadStatus::Unreadable || !resolution.Place)
            return false;
        place = std::move(resolution.Place);
    }
    const std::vector<Edit> edits = PlanEdits();
    // A file the next load would refuse as too large is not written: the old one stays.
    std::size_t size = Bytes.size();
    // A shrinking edit wraps the unsigned difference, but the sum still comes out right: 1 byte in
    // place of 3 lowers the size by 2.
    for (const Edit& edit : edits)
        size += edit.Insert.size() - (edit.End - edit.Begin);
    if (size > MaxProfileFileBytes)
        return false;
    // Writes the same pieces in the same order as Text, without building the whole text in memory,
    // and reports failure at the first piece that cannot be written.
    return ReplaceAtomically(*place, [&](int descriptor) {
        std::size_t position = 0;
        for (const Edit& edit : edits) {
            if (!WriteAll(descriptor, std::string_view(Bytes).substr(position, edit.Begin - position))
                || !WriteAll(descriptor, edit.Insert))
                return false;
            position = edit.End;
        }
        return WriteAll(descriptor, std::string_view(Bytes).substr(position));
    });
}
