// SPDX-License-Identifier: MIT
#include "engine/Platform/Culture.h"

#include "base/Log.h"

#include <unicode/coll.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>

namespace engine {

// Wraps ICU's locale, date format and collator in one state object. FromName does the set-up once,
// and copies of a Culture then share the result read-only for formatting, parsing, comparing and
// lower-casing. A formatter or collator that ICU could not build stays null, and the methods fall
// back to empty text, no date or byte order. The process-wide culture sits in a single static
// slot, filled by Current() on first use or by SetCurrent().
struct Culture::Impl {
    std::string name;
    icu::Locale locale;
    std::unique_ptr<icu::SimpleDateFormat> dateFormat; // null when ICU could not build one
    std::unique_ptr<icu::Collator> collator;
};

namespace {

// ICU's UDate is a double counting milliseconds since 1970, while DateTime converts to and from
// whole seconds.
constexpr double millisecondsPerSecond = 1000.0;

// "es_ES.UTF-8@euro" -> "es_ES"; the codeset and modifier say nothing about formats or collation.
std::string StripPosixSuffixes(std::string_view name)
{
    std::string stripped(name.substr(0, name.find_first_of(".@")));
    // Tested after the cut, so "C.UTF-8" has already become "C" and is caught here too.
    if (stripped.empty() || stripped == "C" || stripped == "POSIX") {
        return "en_US";
    }
    return stripped;
}

// Returns a reference to the slot itself, so assigning to the result changes the culture for the
// whole process.
std::optional<Culture>& PinnedCulture()
{
    static std::optional<Culture> pinned;
    return pinned;
}

} // namespace

Culture::Culture(std::shared_ptr<const Impl> state) : impl(std::move(state))
{
}

Culture Culture::FromName(std::string_view requested)
{
    auto state = std::make_shared<Impl>();
    std::string posix = StripPosixSuffixes(requested);
    UErrorCode status = U_ZERO_ERROR;
    // A hyphen marks a BCP 47 tag, which has its own parser. A name like "es_ES" has none and goes
    // through createCanonical, which takes no status, so isBogus() is tested as well.
    state->locale = posix.find('-') != std::string::npos ? icu::Locale::forLanguageTag(posix, status)
                                                         : icu::Locale::createCanonical(posix.c_str());
    if (U_FAILURE(status) || state->locale.isBogus()) {
        Log::Warning("Culture: unknown culture \"{}\"; using en-US", std::string(requested));
        state->locale = icu::Locale::getUS();
    }
    // ICU calls do nothing when the status passed in already holds a failure, so it is reset
    // before each independent step.
    status = U_ZERO_ERROR;
    state->name = state->locale.toLanguageTag<std::string>(status);

    status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(state->locale, status));
    if (U_SUCCESS(status)) {
        // y: full year, M and d: numeric date, j: the culture's own 12/24-hour choice, m s: to the second.
        icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("yMdjms"), status);
        // The status is not reset after getBestPattern: a failure there carries through the
        // constructor, and the one check below covers both.
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, state->locale, status);
        if (U_SUCCESS(status)) {
            // Wall-clock fields are carried as if in GMT, so no daylight-saving gap or overlap can move them.
            format->setTimeZone(*icu::TimeZone::getGMT());
            // Strict parsing refuses impossible dates such as 30 February instead of rolling them
            // over into March.
            format->setLenient(false);
            state->dateFormat = std::move(format);
        }
    }
    status = U_ZERO_ERROR;
    state->collator.reset(icu::Collator::createInstance(state->locale, status));
    if (U_FAILURE(status)) {
        // Null is what tells Compare to use its fallback.
        state->collator.reset();
    }
    if (!state->dateFormat || !state->collator) {
        // Only logged: the culture is still returned and works with whichever part was built.
        Log::Error("Culture: ICU could not build the formats of {}", state->name);
    }
    return Culture(std::move(state));
}

Culture Culture::FromEnvironment()
{
    // LC_ALL overrides LANG, and a variable set to an empty string counts as unset.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return FromName(value);
        }
    }
    return FromName("en-US");
}

// The reference leads into the shared slot, so a later SetCurrent changes what its holder sees.
// Copy the Culture to keep the present one.
const Culture& Culture::Current()
{
    if (!PinnedCulture()) {
        PinnedCulture() = FromEnvironment();
    }
    return *PinnedCulture();
}

void Culture::SetCurrent(Culture culture)
{
    PinnedCulture() = std::move(culture);
}

const std::string& Culture::name() const
{
    return impl->name;
}

std::string Culture::language() const
{
    return impl->locale.getLanguage();
}

std::string Culture::FormatDateTime(const DateTime& dateTime) const
{
    if (!impl->dateFormat || !dateTime.valid()) {
        return {};
    }
    // The fields are counted as if in GMT, which matches the formatter's zone: 2 January 1970 at
    // 00:00:00 gives 86400 seconds, passed on as 86400000 milliseconds.
    auto since = dateTime.ToLocalSeconds().time_since_epoch().count();
    icu::UnicodeString text;
    impl->dateFormat->format(static_cast<UDate>(since) * millisecondsPerSecond, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const
{
    if (!impl->dateFormat || text.empty()) {
        return std::nullopt;
    }
    icu::UnicodeString input =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Parsing reports through this object: the error index stays at -1 on success, and the index
    // shows where reading stopped.
    icu::ParsePosition position(0);
    UDate parsed = impl->dateFormat->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt; // trailing text means it was not one of our dates
    }
    auto seconds = static_cast<std::int64_t>(parsed / millisecondsPerSecond);
    DateTime result = DateTime::FromLocalSeconds(std::chrono::local_seconds{std::chrono::seconds{seconds}});
    if (!result.valid()) {
        return std::nullopt;
    }
    return result;
}

int Culture::Compare(std::string_view a, std::string_view b) const
{
    // Byte order is not the culture's order, but it still gives sorting a consistent one.
    if (!impl->collator) {
        return a.compare(b);
    }
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult order =
        impl->collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                    icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) {
        return a.compare(b);
    }
    return order == UCOL_LESS ? -1 : order == UCOL_GREATER ? 1 : 0;
}

std::string Culture::ToLower(std::string_view text) const
{
    icu::UnicodeString value =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The result can differ in byte length from the input: under Turkish rules the one-byte "I"
    // becomes a dotless i, which takes two bytes in UTF-8.
    value.toLower(impl->locale);
    std::string utf8;
    value.toUTF8String(utf8);
    return utf8;
}

} // namespace engine
