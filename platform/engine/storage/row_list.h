#pragma once

#include "platform/base/in_parallel.h"
#include "platform/base/json.h"

#include <set>

namespace zemko {

class SaveStore;

/// How many saved rows a thread reads at a time.
constexpr std::size_t kRowsATurn = 512;

/// What the save store needs of a RowList, whatever its rows are.
class RowListBase {
protected:
    RowListBase() = default;
    Q_DISABLE_COPY_MOVE(RowListBase)
    ~RowListBase() = default;

    /// Rows are stored under keys that only grow, so sorting by key gives their order.
    std::vector<qint64> keys;
    /// Past every key stored, also those of rows that could not be read.
    qint64 nextKey = 0;
    /// The keys that were added, changed or removed since the last save.
    std::set<qint64> touched;

private:
    friend SaveStore;

    virtual QJsonValue WriteRow(std::size_t index) const = 0;
    /// Appends the rows of `jsons` that it can read, in their order, reading several at once on
    /// threads of their own. Gives for each row the exception that kept it out, if it had JSON.
    virtual std::vector<std::exception_ptr>
    ReadRows(const std::vector<std::optional<QJsonValue>>& jsons) = 0;

    /// False until the list has been loaded or saved: the store may hold another list's rows.
    bool matchesStore = false;
};

/// A long list inside a saved record. It notes which rows change, and a save writes only those.
/// Rows are therefore changed through Edit(); when T is a shared_ptr changed in place, call Edit()
/// for its row before saving.
template <class T>
class RowList final : public RowListBase {
public:
    void Append(T row) {
        keys.push_back(nextKey++);
        touched.insert(keys.back());
        rows.push_back(std::move(row));
    }

    T& Edit(std::size_t index) {
        touched.insert(keys.at(index));
        return rows[index];
    }

    /// Returns how many rows it removed.
    template <class Predicate>
    std::size_t RemoveIf(Predicate matches) {
        const std::size_t before = size();
        std::size_t kept = 0;
        for (std::size_t index = 0; index < before; ++index) {
            if (matches(std::as_const(rows[index]))) {
                touched.insert(keys[index]);
            } else if (kept++ != index) {
                rows[kept - 1] = std::move(rows[index]);
                keys[kept - 1] = keys[index];
            }
        }
        rows.erase(rows.begin() + kept, rows.end());
        keys.resize(kept);
        return before - kept;
    }

    void Clear() {
        RemoveIf([](const T&) { return true; });
    }

    const T& operator[](std::size_t index) const { return rows[index]; }
    const T& back() const { return rows.back(); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }

private:
    QJsonValue WriteRow(std::size_t index) const override { return Json::Write(rows[index]); }
    std::vector<std::exception_ptr>
    ReadRows(const std::vector<std::optional<QJsonValue>>& jsons) override {
        std::vector<std::optional<T>> read(jsons.size());
        std::vector<std::exception_ptr> failures(jsons.size());
        InParallel(jsons.size(), kRowsATurn, [&](std::size_t begin, std::size_t end) {
            for (std::size_t index = begin; index < end; ++index) {
                try {
                    if (jsons[index])
                        read[index] = Json::Read<T>(*jsons[index]);
                } catch (...) {
                    failures[index] = std::current_exception();
                }
            }
        });
        rows.reserve(rows.size() + jsons.size());
        for (std::optional<T>& row : read) {
            if (row)
                rows.push_back(std::move(*row));
        }
        return failures;
    }

    std::vector<T> rows;
};

/// The rows are stored beside the record's JSON, not in it.
template <class T>
struct Json::Codec<RowList<T>> {
    static QJsonValue Write(const RowList<T>&) { return QJsonValue::Undefined; }
    static bool Read(const QJsonValue&, RowList<T>&, Reader&) { return true; }
};

} // namespace zemko
