#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

// Reads a compiled sheet: its cells in order, each ended by a zero byte. The sheet compiler has checked them.
class SheetCells {
public:
    explicit SheetCells(const char* cells) : next_(cells) {}

    std::string_view Text();
    int Integer();
    std::vector<int> Integers();

private:
    const char* next_;
};

int RandomRowIndex(int length);

template <class Row>
concept KeyedRow = requires(const Row& row) {
    row.Key();
};

// A read-only table of content, compiled in from a .tsv file. Rows whose first column is a text can be looked up by it.
template <class Row>
class Sheet {
public:
    class SheetEnumerator {
    public:
        explicit SheetEnumerator(const Sheet& table) : t(&table) {}

        bool MoveNext() { return idx < t->Length() - 1 && ++idx >= 0; }
        const Row& Current() const { return t->Item(idx); }
        void Reset() { idx = -1; }

    private:
        const Sheet* t;
        int idx = -1;
    };

    std::string_view updated;  // when it was exported: "YYYY-MM-DD hh:mm:ss"
    std::vector<std::string_view> labels;

    void Init() {
        SheetCells cells(cells_);
        for (Row& row : _rows) {
            row = Row::Read(cells);
            // A repeated key keeps its first row.
            if constexpr (KeyedRow<Row>) index_.try_emplace(row.Key(), &row);
        }
    }

    int Length() const { return int(_rows.size()); }

    // Throws std::out_of_range.
    const Row& Item(int index) const { return _rows.at(size_t(index)); }

    // Null when no row has that key.
    const Row* Item(std::string_view key) const requires KeyedRow<Row> {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

    bool ContainsKey(std::string_view key) const requires KeyedRow<Row> { return index_.contains(key); }

    const std::vector<Row>& ToArray() const { return _rows; }
    const Row& Random() const { return Item(RandomRowIndex(Length())); }
    SheetEnumerator GetEnumerator() const { return SheetEnumerator(*this); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    Sheet(const Sheet&) = delete;

protected:
    Sheet(std::string_view exported, std::vector<std::string_view> columns, size_t length, const char* cells)
        : updated(exported), labels(std::move(columns)), _rows(length), cells_(cells) {}

private:
    std::vector<Row> _rows;
    std::unordered_map<std::string_view, const Row*> index_;
    const char* cells_;
};

// Builds a workbook's tables together, the first time that any of them is asked for.
template <class Sheets>
class Workbook {
public:
    Workbook() = delete;
    static bool IsBuilt() { return built_; }

protected:
    static const Sheets& Get() {
        static const Sheets sheets;
        built_ = true;
        return sheets;
    }

private:
    static inline bool built_ = false;
};
