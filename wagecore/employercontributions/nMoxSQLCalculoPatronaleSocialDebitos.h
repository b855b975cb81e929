#pragma once
// SQL texts from which the tax-debit generator makes the federal (DCTFWeb)
// and FGTS debits and credits out of the employer charges. Part of the
// contribution SQL library: its class derives from this one, so every text
// is also TnMoxSQLCalculoPatronaleSocial::GetSQL…. The texts carry format
// placeholders (%s, %n:s) for SQL literals and :NAME parameters.
#include <string>

#include "platform/core/Enums.h"

class TnMoxSQLCalculoPatronaleSocialDebitos {
 public:
  TnMoxSQLCalculoPatronaleSocialDebitos() = delete;

  // Federal charges into debits.
  static std::string GetSQLEncargosImpostoFederal();
  static std::string GetSQLInsertEncargosImpostoFederal();
  static std::string GetSQLDeleteEncargosImpostoFederal();
  // Compensation of federal debits with credits.
  static std::string GetSQLDebitoFederal();
  static std::string GetSQLValorCreditoOrigem();
  static std::string GetSQLInsertCreditoFederal();
  static std::string GetSQLUpdateDebitoFederal();
  static std::string GetSQLDeleteCreditoFederal();
  // FGTS debits.
  static std::string GetSQLDebitoFGTS();
  static std::string GetSQLDebitoFGTSFuncionario();
  static std::string GetSQLInsertDebitoFGTS();
  static std::string GetSQLInsertDebitoFGTSFunc();
  static std::string GetSQLDeleteDebitoFGTS();
  static std::string GetSQLDeleteDebitoFGTSFunc();
  // Siblings.
  static std::string GetSQLCalculoEncargosConvenios();
  static std::string GetSQLProximaSeqCreditoFederal();
  static std::string GetSQLInsertCreditoVinculado();
  static std::string GetSQLUpdateEncargosImpostoFederal();
  static std::string GetSQLRetornoValorDebitos();
  static std::string GetSQLTotalValorDebitos();

  // The aggregate of the distinct calculation periods of a group, ";"
  // between them, as column PERIODOCALCULO, in the connection's syntax: the
  // first placeholder of the FGTS debit texts.
  static std::string GetSQLAgregadoPeriodos(pl::TTipoCon tipoCon);

  // The condition that the termination of alias `r` is one of the
  // termination period of alias `p` (kinds 60 and 61, as the period's
  // calculation selects them): of its company, dated in the period's dates,
  // a complement of other amounts paid in them, or naming the period. A
  // complement of other amounts belongs to the month it is paid in only,
  // never to its dismissal's: declared once, in its own competence.
  static std::string CondicaoRescisaoDoPeriodo(const std::string& r, const std::string& p);
};
