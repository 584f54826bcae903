/*
 * Mirrors one database node in _data and writes the player's own record back. The first Fetch
 * reads the whole node, while changes that are heard wait in _updates until a later Fetch merges
 * them. The setters edit the local record and Push sends it; a player without a record needs Add
 * first. Failed reads and writes leave the coroutines as std::runtime_error, while a record that
 * cannot be parsed is merely skipped.
 */
#include "online/cloud/cloud_repository.h"

#include <fmt/format.h>

#include "core/bootstrap/global.h"
#include "core/records/json_wrapper.h"
#include "core/time/time_util.h"
#include "core/util/string_util.h"
#include "platform/platform.h"

namespace qv::online {

namespace {

RealtimeDatabase& Database() {
    return Platform::Current().Get<RealtimeDatabase>();
}

template <class T>
std::optional<T> Parse(const std::string& json) {
    // Only a JSON object can be a record; null, a number or an array is turned away before
    // decoding.
    if (!json.starts_with('{')) return std::nullopt;
    try {
        return codec::Decode<T>(codec::Format::Json, json);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

}  // namespace

template <class T>
CloudRepository<T>::CloudRepository(ICloudAuth& auth, const std::string& node,
                                    const std::string& specificChild)
    : _auth(&auth),
      _path((Global::IsMobilePlatform() && !Global::IsTestMode() ? "prod/" : "dev/") + node),
      _logSender("repository." + node) {
    // In test mode, node "score" with child "x" gives the path "dev/score/x" and the log name
    // "repository.score.x".
    if (!specificChild.empty()) {
        _path += "/" + specificChild;
        _logSender += "." + specificChild;
    }
    // Listening starts before any fetch, so a change that arrives during the first read is kept
    // for the next merge.
    Database().OnChildEvent(_path).Add(this, &CloudRepository::OnChildEvent);
}

template <class T>
T* CloudRepository<T>::OwnRecord() {
    // Looked up on each call, so after a change of user the setters and Push work on the new
    // user's record.
    const ICloudUser* user = _auth->User();
    const auto found = user ? _data.find(user->Key()) : _data.end();
    return found == _data.end() ? nullptr : &found->second;
}

template <class T>
void CloudRepository<T>::OnChildEvent(const RealtimeDatabase::ChildEvent& event) {
    const std::string label = event.isAdded ? "OnChildAdded | " : "OnChildChanged | ";
    if (!event.error.empty()) return Log(label + StringUtil::Colorize("error", "red") + " : " + event.error);
    Log(label + event.child.key);
    // Held back so that Data() does not shift between fetches. A later change to the same key
    // replaces the earlier one.
    if (const std::optional<T> record = Parse<T>(event.child.json)) _updates[event.child.key] = *record;
}

template <class T>
Routine CloudRepository<T>::Fetch() {
    Log("Fetch");
    if (_isFetched) co_return Merge();

    const auto snapshot = co_await WaitResult<RealtimeDatabase::Snapshot>(
        [path = _path](auto done) { Database().Read(path, done); });
    if (!snapshot.error.empty()) throw std::runtime_error(snapshot.error);
    // _isFetched stays false here, so the next Fetch reads the node again instead of merging.
    if (snapshot.children.empty()) co_return;

    // The worker parses its own copy of the children and touches no member, so events can go on
    // filling _updates meanwhile.
    const Records records = co_await RunOnWorker([children = snapshot.children] {
        Records parsed;
        for (const auto& [key, json] : children) {
            if (const std::optional<T> record = Parse<T>(json)) parsed[key] = *record;
        }
        return parsed;
    });
    for (const auto& [key, record] : records) _data[key] = record;
    _isFetched = true;
    Log(fmt::format("• fetch complete | badObjects : {}", snapshot.children.size() - records.size()));
}

// The database tells of no removals.
template <class T>
void CloudRepository<T>::Merge() {
    Log(fmt::format("• fetch complete | updated : {} | removed : 0", _updates.size()));
    // The exchange empties _updates as it hands them over, so each change is merged once.
    for (const auto& [key, record] : std::exchange(_updates, {})) _data[key] = record;
}

template <class T>
Routine CloudRepository<T>::Add(T value) {
    Log("Add");
    if (!_auth->User()) throw std::runtime_error("• fail | msg: no user signed in");
    if (OwnRecord()) throw std::runtime_error("• fail | msg: userData already exists");
    const std::string userId = _auth->User()->Key();
    // The record is stored before the write. If the write fails it stays, so a retry has to use
    // Push: a second Add would throw.
    _data[userId] = std::move(value);
    co_await Write(userId);
}

template <class T>
Routine CloudRepository<T>::Push() {
    Log("Push");
    if (!OwnRecord()) throw std::runtime_error("• fail | msg: no userData found");
    co_await Write(_auth->User()->Key());
}

// The id is taken by value because the coroutine outlives the caller's expression and a reference
// could dangle.
template <class T>
Routine CloudRepository<T>::Write(std::string userId) {
    // A change heard earlier is older than this write, and must not replace it at the next merge.
    _updates.erase(userId);
    const RealtimeDatabase::Child fields{userId, JsonWrapper::ToJson(_data.at(userId))};
    const std::string error = co_await WaitResult<std::string>(
        [path = _path, fields](auto done) { Database().UpdateChildren(path, fields, done); });
    if (!error.empty()) throw std::runtime_error(error);
}

template <class T>
void CloudRepository<T>::Log(std::string_view message) const {
    if (_logger) _logger(fmt::format("{} : {}", _logSender, message));
}

// The template's members are defined in this source, so a new record type needs a line here or its
// users will not link.
template class CloudRepository<PlayerProfileModel>;
template class CloudRepository<PlayerScoreModel>;
template class CloudRepository<LeaderboardScoreModel>;

PlayerProfileRepository& PlayerProfileRepository::SetName(std::string value) {
    if (auto* own = OwnRecord()) own->name = std::move(value);
    return *this;
}

ScoreRepository& ScoreRepository::SetScore(int value) {
    if (auto* own = OwnRecord()) own->score = value;
    return *this;
}

ScoreRepository& ScoreRepository::SetUpdateTimeUtc(std::int64_t value) {
    if (auto* own = OwnRecord()) own->updateTimeUtc = value;
    return *this;
}

// All dates of a month lead to the same child: 3 May and 28 May both become 1 May.
LeaderboardRepository::LeaderboardRepository(ICloudAuth& auth, DateTime dateUtc)
    : CloudRepository(auth, "leaderboard",
                      TimeUtil::ToSerializedDateFormat(TimeUtil::ToThisMonthDateUtc(dateUtc))) {}

LeaderboardRepository& LeaderboardRepository::SetScore(int value) {
    if (auto* own = OwnRecord()) {
        own->score = value;
        // With a start of 100, a score of 80 lowers the start to 80 and the gain is 0; a later
        // score of 95 then gains 15.
        own->startMonthWithScore = std::min(own->startMonthWithScore, value);
    }
    return *this;
}

LeaderboardRepository& LeaderboardRepository::SetUpdateTimeUtc(std::int64_t value) {
    if (auto* own = OwnRecord()) own->updateTimeUtc = value;
    return *this;
}

}  // namespace qv::online
