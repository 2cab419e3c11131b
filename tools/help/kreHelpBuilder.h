#pragma once
// Builds the help pages: our own page sources wrapped in one look, a page per family of
// games listing every game of the built catalogue with the summary its definition source
// opens with, the list of all games, and "topics.txt", which tells the help window which page
// (and place on it) each help topic number opens.

#include <filesystem>
#include <string>

class kreCatalogue;

class kreHelpBuilder {
public:
    kreHelpBuilder(const kreCatalogue &catalogue, std::filesystem::path gameSources,
                   std::filesystem::path pageSources);

    // Writes every page and the topic list into the folder; false with the reason in error.
    bool Write(const std::filesystem::path &folder, std::string &error) const;

    // The family page a category goes to: "family-klondiketype.html"; "family-other.html"
    // for games without a category.
    static std::string FamilyPage(const std::string &category);

private:
    struct Page {
        std::string title;
        std::string body;
    };
    bool ReadPage(const std::string &name, Page &page, std::string &error) const;
    std::string Summary(const std::string &fileName) const;
    std::string FamilyList() const;
    std::string GameList() const;
    std::string FamilyBody(const std::string &category) const;
    std::string Topics() const;

    const kreCatalogue &m_catalogue;
    std::filesystem::path m_gameSources;
    std::filesystem::path m_pageSources;
};
