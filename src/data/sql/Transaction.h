#pragma once

class ChangeReports;
class Connection;

// One transaction on the connection: rolled back unless committed. The tables it changed are reported
// when it ends either way, so live queries read the outcome. Transactions nest: one begun inside
// another commits into it, and its writes last only if the outer one commits too.
class Transaction {
public:
    Transaction(Connection& connection, ChangeReports& reports);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    ChangeReports& reports_;
    const bool outermost_;
    bool ended_ = false;
};
