// Reading a whole log in chunks of whole lines: the header on the calling thread, then worker threads
// scan the chunks' rows ahead while the calling thread takes them in file order. A file is read
// chunk by chunk, so its text is never held whole.
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "viewer/log/engine_log.h"

namespace vistrel {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;  // the lines one worker scans at a time

// Whole lines of the log: a piece of the caller's text, or a text of its own.
struct Chunk {
    std::string owned;
    std::string_view borrowed;
    std::size_t used = 0;  // bytes at the start already read

    std::string_view Lines() const { return (owned.empty() ? borrowed : std::string_view(owned)).substr(used); }
};

// Calls `take` with each line of `text` (without its line feed) and whether it had one, until it
// returns false. A last line without a line feed is a line too; an empty text has none. Every piece
// of a log but its last ends with a line feed, so only the log's last line can lack one.
template <typename Take>
bool ForEachLine(std::string_view text, Take take) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!take(text.substr(0, end), end != std::string_view::npos)) return false;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return true;
}

// Pieces of about kChunkBytes of a text held in memory, each ending with a line end (the last one
// with the text).
class TextChunks {
public:
    explicit TextChunks(std::string_view text) : text_(text) {}
    // The pieces borrow the text: a buffer handed back is not needed.
    std::optional<Chunk> Next(std::string /*spare*/ = {}) {
        if (text_.empty()) return std::nullopt;
        std::size_t end = text_.size();
        if (end > kChunkBytes) {
            const std::size_t line_end = text_.find('\n', kChunkBytes);
            end = line_end == std::string_view::npos ? text_.size() : line_end + 1;
        }
        Chunk chunk{{}, text_.substr(0, end)};
        text_.remove_prefix(end);
        return chunk;
    }

private:
    std::string_view text_;
};

// Pieces of about kChunkBytes of a file, each ending with a line end (the last one with the file),
// however long a line is. A piece is read into the buffer of one handed back once taken, if any:
// memory fresh from the system is slow to get (each page faults in on its first use), so a load
// touches only the memory of the pieces in flight, not a new piece's worth for every MiB of the file.
class FileChunks {
public:
    explicit FileChunks(std::FILE* in) : in_(in) {}
    std::optional<Chunk> Next(std::string spare = {}) {
        std::string text = std::move(spare);
        text.assign(rest_);
        rest_.clear();
        std::size_t line_end = std::string::npos;
        while (line_end == std::string::npos && !Ended()) {
            // Up to a piece's size, so that a buffer handed back holds the next piece as it is; a
            // line longer than that grows the buffer by a piece at a time.
            const std::size_t had = text.size();
            const std::size_t wanted = had < kChunkBytes ? kChunkBytes - had : kChunkBytes;
            text.resize(had + wanted);
            text.resize(had + std::fread(text.data() + had, 1, wanted, in_));
            const std::size_t last = std::string_view(text).substr(had).rfind('\n');
            if (last != std::string_view::npos) line_end = had + last;
        }
        if (text.empty()) return std::nullopt;
        if (line_end != std::string::npos && !Ended()) {
            rest_.assign(text, line_end + 1);
            text.resize(line_end + 1);
        }
        return Chunk{std::move(text), {}};
    }
    bool Failed() const { return std::ferror(in_) != 0; }

private:
    bool Ended() const { return std::feof(in_) != 0 || Failed(); }

    std::FILE* in_;
    std::string rest_;  // the start of a line the last read cut
};

// Room for the line records of a chunk of `chunkBytes` that holds `held` of them in its first
// `bytesBefore` bytes. Grown step by step, a vector would take each step's memory fresh from the
// system, which is slow to get; so once a few records tell the rate, room for the whole chunk at
// that rate is taken at once. Not before: a chunk may hold a row and a mebibyte of lines that are
// only counted.
std::size_t RoomForLines(std::size_t held, std::size_t bytesBefore, std::size_t chunkBytes) {
    constexpr std::size_t kRecordsToGuessFrom = 16;
    const std::size_t doubled = std::max<std::size_t>(2 * held, 1);
    if (held < kRecordsToGuessFrom) return doubled;
    const std::size_t guess = held * chunkBytes / std::max<std::size_t>(bytesBefore, 1);
    return std::max(doubled, guess + guess / 8);
}

// Worker threads that scan the rows of the chunks they are given, in that order; the rows are taken
// back in the same order.
class ChunkScanner {
public:
    ChunkScanner(const RowScanner& scanner, unsigned threads) : scanner_(scanner) {
        for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
    }
    ~ChunkScanner() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }
    ChunkScanner(const ChunkScanner&) = delete;
    ChunkScanner& operator=(const ChunkScanner&) = delete;

    void Give(Chunk chunk) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            pending_.push_back({std::move(chunk), {}, {}, false});
        }
        changed_.notify_all();
    }
    // Chunks given and not taken yet.
    std::size_t Waiting() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return pending_.size();
    }
    // A line of a chunk whose scanned row the parser needs; the lines before it are only counted,
    // so that lines which chart nothing take no memory each.
    struct ScannedLine {
        CountedLines linesBefore;
        ScannedRow row;
    };
    struct Scanned {
        Chunk chunk;  // the rows' texts point into it
        // Up to the line at which the reading surely ends, if the chunk has one.
        std::vector<ScannedLine> lines;
        CountedLines linesAfter;
        bool done;
    };

    // The oldest given chunk with its rows, waiting for them if need be. It stays in place (its
    // rows' texts point into it) until Drop.
    const Scanned& Oldest() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return pending_.front().done; });
        return pending_.front();
    }
    // Drops the oldest chunk; its text buffer and line records are kept for the next chunks.
    void DropOldest() {
        const std::lock_guard<std::mutex> lock(mutex_);
        Scanned& oldest = pending_.front();
        spareTexts_.push_back(std::move(oldest.chunk.owned));
        oldest.lines.clear();
        spareLines_.push_back(std::move(oldest.lines));
        pending_.pop_front();
        --next_;
    }
    // A text buffer of a dropped chunk, empty when there is none.
    std::string SpareText() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return TakeLast(spareTexts_);
    }

private:

    template <typename Item>
    static Item TakeLast(std::vector<Item>& items) {
        if (items.empty()) return {};
        Item last = std::move(items.back());
        items.pop_back();
        return last;
    }

    void Work() {
        for (;;) {
            Scanned* job = nullptr;
            std::vector<ScannedLine> lines;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [this] { return stopping_ || next_ < pending_.size(); });
                if (stopping_) return;
                job = &pending_[next_++];  // stays in place until it is dropped, after it is scanned
                lines = TakeLast(spareLines_);
            }
            CountedLines counted;
            PieceLines piece;
            const std::string_view text = job->chunk.Lines();
            ForEachLine(text, [&](std::string_view line, bool ended) {
                const ScannedRow row = scanner_.Scan(line, ended);
                if (piece.NeedsRow(row)) {
                    if (lines.size() == lines.capacity()) {
                        const auto before = static_cast<std::size_t>(line.data() - text.data());
                        lines.reserve(RoomForLines(lines.size(), before, text.size()));
                    }
                    lines.push_back({std::exchange(counted, {}), row});
                } else {
                    counted.Add(row.kind == ScannedRow::Kind::RepeatedHeader);
                }
                return !piece.ReadingEnded();
            });
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                job->lines = std::move(lines);
                job->linesAfter = counted;
                job->done = true;
            }
            changed_.notify_all();
        }
    }

    const RowScanner& scanner_;
    std::deque<Scanned> pending_;
    std::size_t next_ = 0;  // the first pending chunk no worker has started
    std::vector<std::string> spareTexts_;             // of dropped chunks, for the next ones
    std::vector<std::vector<ScannedLine>> spareLines_;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};

// Reads the chunks of `source`, `total` bytes in all, into the parser.
template <typename Source>
LoadedLog ParseChunks(Source& source, std::size_t total, const UnitChoices& units, const ParseOptions& options) {
    EngineLogParser parser(units, options.pointLimit);
    double done = 0;
    const double all = static_cast<double>(std::max<std::size_t>(total, 1));
    auto goOn = [&](std::size_t bytes) {
        done += static_cast<double>(bytes);
        return !options.progress || options.progress(done / all);
    };

    // The header lines, from the start of the first chunks.
    std::optional<Chunk> first = source.Next();
    while (first && !parser.InData()) {
        const std::string_view lines = first->Lines();
        const std::size_t end = lines.find('\n');
        parser.AddLine(lines.substr(0, end), end != std::string_view::npos);
        const std::size_t used = end == std::string_view::npos ? lines.size() : end + 1;
        first->used += used;
        done += static_cast<double>(used);
        if (first->Lines().empty()) first = source.Next();
    }
    if (first && total > 0) {
        // The first chunk's lines tell how many the others hold. The guess is taken an eighth larger:
        // room never used costs nothing until it is touched, while a series that outgrows its room
        // is copied whole into fresh memory.
        const std::string_view lines = first->Lines();
        const auto rows = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')) + 1;
        const std::size_t expected = rows * total / std::max<std::size_t>(lines.size(), 1);
        parser.ExpectRows(expected + expected / 8);
    }

    if (options.threads <= 1) {
        for (std::optional<Chunk> chunk = std::move(first); chunk; chunk = source.Next(std::move(chunk->owned))) {
            const std::string_view lines = chunk->Lines();
            if (!ForEachLine(lines, [&parser](std::string_view line, bool ended) { return parser.AddLine(line, ended); }))
                break;
            if (!goOn(lines.size())) break;
        }
        return std::move(parser).Finish();
    }

    const RowScanner scanner(units);
    ChunkScanner workers(scanner, options.threads);
    const std::size_t ahead = std::size_t{options.threads} + 1;  // chunks in flight: one a worker, one being read
    std::optional<Chunk> next = std::move(first);
    for (;;) {
        while (next && workers.Waiting() < ahead) {
            workers.Give(std::move(*next));
            next = source.Next(workers.SpareText());
        }
        if (workers.Waiting() == 0) break;
        const ChunkScanner::Scanned& scanned = workers.Oldest();
        const auto take = [&parser](const ChunkScanner::ScannedLine& line) {
            return parser.AddCountedLines(line.linesBefore) && parser.AddScannedRow(line.row);
        };
        const bool all = std::all_of(scanned.lines.begin(), scanned.lines.end(), take) &&
                         parser.AddCountedLines(scanned.linesAfter);
        const std::size_t bytes = scanned.chunk.Lines().size();
        workers.DropOldest();
        if (!all || !goOn(bytes)) break;
    }
    return std::move(parser).Finish();
}

}  // namespace

LoadedLog ParseEngineLog(std::string_view text, const UnitChoices& units, const ParseOptions& options) {
    TextChunks chunks(text);
    return ParseChunks(chunks, text.size(), units, options);
}

LogFile LoadEngineLogFile(const std::string& path, const UnitChoices& units, const ParseOptions& options) {
    const OpenedFile opened = OpenRegularFile(path);
    LogFile read{opened.opening, {}};
    if (opened.opening != FileOpening::Opened) return read;
    FileChunks chunks(opened.file.get());
    read.log = ParseChunks(chunks, static_cast<std::size_t>(opened.size), units, options);
    if (chunks.Failed()) read = {FileOpening::NotOpened, {}};
    return read;
}

}  // namespace vistrel
