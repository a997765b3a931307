#include "ORVThemes/Languages.h"

#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeXml.h"

#include <map>

namespace orvThemes {

const char* const Languages::TAG = "Languages";
const char* const Languages::DEFAULT_LANGUAGE_NAME = "Default";

Languages::Languages(const Languages& other)
{
    DeepCopyFrom(other);
}

Languages& Languages::operator=(const Languages& other)
{
    if (this != &other) {
        Clear();
        DeepCopyFrom(other);
    }
    return *this;
}

void Languages::DeepCopyFrom(const Languages& other)
{
    for (const auto& language : other.languages_)
        languages_.push_back(std::make_unique<Language>(*language));
    if (other.defaultLanguage_)
        defaultLanguage_ = std::make_unique<Language>(*other.defaultLanguage_);
    BuildLookupTable();
}

void Languages::Clear()
{
    defaultLanguage_.reset();
    languages_.clear();
    lookup_.clear();
}

void Languages::BuildLookupTable()
{
    std::map<std::string, Language*> byName;
    for (const auto& language : languages_)
        byName.emplace(language->name_, language.get());
    const std::vector<std::string>& names = ThemeLibrary::GetLanguageNames();
    lookup_.assign(names.size(), nullptr);
    for (size_t index = 0; index < names.size(); ++index)
        if (const auto found = byName.find(names[index]); found != byName.end())
            lookup_[index] = found->second;
}

bool Languages::ParseFromXML(const xmlNode* element)
{
    Clear();
    for (const xmlNode* child = element->children; child; child = child->next) {
        auto language = std::make_unique<Language>();
        if (child->type != XML_ELEMENT_NODE || !language->ParseFromXML(child))
            continue;
        if (language->name_ == DEFAULT_LANGUAGE_NAME)
            defaultLanguage_ = std::move(language);
        else
            languages_.push_back(std::move(language));
    }
    BuildLookupTable();
    return true;
}

void Languages::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = AppendElement(parent, TAG);
    for (const auto& language : languages_)
        language->ParseToXML(element);
    if (defaultLanguage_)
        defaultLanguage_->ParseToXML(element);
}

bool Languages::operator==(const Languages& other) const
{
    if (languages_.size() != other.languages_.size())
        return false;
    for (size_t index = 0; index < languages_.size(); ++index)
        if (*languages_[index] != *other.languages_[index])
            return false;
    if (!defaultLanguage_ || !other.defaultLanguage_)
        return !defaultLanguage_ && !other.defaultLanguage_;
    return *defaultLanguage_ == *other.defaultLanguage_;
}

const Language* Languages::LookUp(size_t languageIndex) const
{
    return languageIndex < lookup_.size() ? lookup_[languageIndex] : nullptr;
}

Language* Languages::GetOrCreateLanguage(int index, const std::string& name)
{
    if (index < 0) {
        if (!defaultLanguage_)
            defaultLanguage_ = std::make_unique<Language>(DEFAULT_LANGUAGE_NAME);
        return defaultLanguage_.get();
    }
    const size_t slot = static_cast<size_t>(index);
    if (lookup_.size() <= slot)
        lookup_.resize(slot + 1, nullptr);
    if (!lookup_[slot]) {
        languages_.push_back(std::make_unique<Language>(name));
        lookup_[slot] = languages_.back().get();
    }
    return lookup_[slot];
}

} // namespace orvThemes
