#pragma once
// Statements of the collective health-plan entry: one statement per history
// that inserts it or, when its key exists, updates its end date (emptied),
// benefit, description and value. The texts keep the source row's
// placeholders: %0 operator, %1 start date, %2 dependant, %3 company benefit,
// %4 description, %5 value, %6 company, %7 contract (SQL literals).
#include <memory>
#include <string>

#include "platform/db/builders/MergeUpsert.h"

namespace staffdesk {

class InMoxLancColetivoPlanoSaudeSQL {
 public:
  virtual ~InMoxLancColetivoPlanoSaudeSQL() = default;
  virtual std::string SQLInsFuncPlanoSaude() = 0;
  virtual std::string SQLInsFuncPlanoSaudeDepend() = 0;
};

class TnMoxLancColetivoPlanoSaudeSQL : public pl::TMontarSQLMergeUpsert, public InMoxLancColetivoPlanoSaudeSQL {
 public:
  using pl::TMontarSQLMergeUpsert::TMontarSQLMergeUpsert;
  static std::unique_ptr<InMoxLancColetivoPlanoSaudeSQL> New();
  static std::unique_ptr<InMoxLancColetivoPlanoSaudeSQL> New(pl::TTipoCon tipoCon);
  std::string SQLInsFuncPlanoSaude() override;
  std::string SQLInsFuncPlanoSaudeDepend() override;
};

}  // namespace staffdesk
