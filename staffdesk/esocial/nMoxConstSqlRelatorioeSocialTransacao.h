#pragma once
// The SQL texts of the report "Eventos do eSocial": the sent batches, the
// transactions, their return occurrences, the rectifications, the totals per
// event and the four event families. Each text takes :DATAINICIAL and
// :DATAFINAL (the sending window) and holds one "%s" just before its
// ordering, where the caller puts its extra conditions (each beginning with
// AND, or nothing).
#include <string>
#include <vector>

namespace staffdesk {

class TnMoxConstSqlRelatorioeSocialTransacao {
 public:
  // Batches of the window; only the company condition belongs in its "%s".
  static std::string GetSqlLote();
  static std::string GetSqlEvento();
  static std::string GetSqlOcorrencia();
  // The occurrences of one company's transactions whose codes lie between
  // :PRIMEIRA and :ULTIMA (by the key, without the window), in key order:
  // the caller keeps those of the transactions it listed.
  static std::string GetSqlOcorrenciasDaFaixa();
  static std::string GetSqlRetificacao();
  // Transactions per company and event, each counted once.
  static std::string GetSqlTotalizadorPorEvento();
  static std::string GetSqlEventosTabela();
  // The three families: each row the transaction's key (company and code)
  // and the family's own columns; the transaction's other columns are those
  // of GetSqlEvento's row of the same key.
  static std::string GetSqlEventosNaoPeriodicos();
  static std::string GetSqlEventosPerCompet();
  static std::string GetSqlEventosPerPessoa();
  // The event codes of the table events and of the three families.
  static const std::vector<std::string>& EventosTabela();
  static const std::vector<std::string>& EventosNaoPeriodicos();
  static const std::vector<std::string>& EventosPerCompet();
  static const std::vector<std::string>& EventosPerPessoa();
  // The text without its left join of the return occurrences, for a caller
  // whose conditions do not filter on them: that join only repeats rows the
  // DISTINCT (or the COUNT of distinct codes) then folds, so the rows are the
  // same; its DISTINCT goes too, having nothing left to fold. A text without
  // that join is returned as it is.
  static std::string SemJuncaoOcorrencias(std::string sql);
};

}  // namespace staffdesk
