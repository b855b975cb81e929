// The text of an insert of several rows per statement (PostgreSQL's waiting
// inserts): only plain tuples of values are repeated.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/detail/InsercaoVariasLinhas.h"

namespace pl::detail {
namespace {

TEST(InsercaoVariasLinhas, TheTupleRepeatsWithItsPlaceholdersNumberedOn) {
  EXPECT_EQ(TextoInsercaoVariasLinhas("INSERT INTO T (A, B) VALUES (:p1, :p2)", 2, 3),
            "INSERT INTO T (A, B) VALUES (:p1, :p2), (:p3, :p4), (:p5, :p6)");
  // Literals, nulls, negative numbers and casts by name stay in every row;
  // a placeholder's look-alike inside a literal is not one.
  EXPECT_EQ(TextoInsercaoVariasLinhas("insert into T (A, B, C, D) values (:p1, 'a:p1 '' x', NULL, -1.5)  ", 1, 2),
            "insert into T (A, B, C, D) values (:p1, 'a:p1 '' x', NULL, -1.5), (:p2, 'a:p1 '' x', NULL, -1.5)  ");
  EXPECT_EQ(TextoInsercaoVariasLinhas("INSERT INTO T (A) VALUES (:p1::integer)", 1, 2),
            "INSERT INTO T (A) VALUES (:p1::integer), (:p2::integer)");
  EXPECT_EQ(TextoInsercaoVariasLinhas("INSERT INTO T (A) VALUES (:p10)", 1, 1), "INSERT INTO T (A) VALUES (:p1)");
}

TEST(InsercaoVariasLinhas, AnythingButAPlainTupleIsLeftAlone) {
  for (const char* sql : {
           "INSERT INTO T (A, B) VALUES (:p1, (SELECT COUNT(*) FROM T))",  // sees the rows before its own
           "INSERT INTO T (A, B) VALUES (:p1, COALESCE(:p2, 0))",
           "INSERT INTO T (A) VALUES (:p1) RETURNING A",
           "INSERT INTO T (A) VALUES (:p1) ON CONFLICT DO NOTHING",
           "INSERT INTO T (A) VALUES (:p1), (:p2)",
           "INSERT INTO T (A) SELECT :p1",
           "INSERT INTO T (A) VALUES (:p1); DELETE FROM T",
           "INSERT INTO T (A) VALUES (:p1) -- nota",
           "INSERT INTO T (A) VALUES (E'\\n' || :p1)",
           "INSERT INTO T (A) VALUES ($$x$$)",
           "INSERT INTO T (A) VALUES (:p1",
           "INSERT INTO T (A) VALUES ('aberto)",
           "UPDATE T SET A = :p1",
           "INSERT INTO T (A) VALUES (:p1)",  // a placeholder the statement does not count
       }) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(TextoInsercaoVariasLinhas(sql, std::string(sql) == "INSERT INTO T (A) VALUES (:p1)" ? 2 : 1, 2), "");
  }
}

}  // namespace
}  // namespace pl::detail
