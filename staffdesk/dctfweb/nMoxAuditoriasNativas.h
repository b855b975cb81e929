#pragma once
// The native eSocial audits: rule objects that read one company's eSocial
// tables and payroll for a competence and add their findings, as INSERTs
// into AUDITORIAESOCIALDETALHE, to the run's statement block.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"

namespace pl {
class TBlockCommand;
class TnClientDataSet;
}  // namespace pl

// Shared by the three rule classes: the finding row and its description.
class TnMoxBaseAuditoriasEventosTabela {
 public:
  TnMoxBaseAuditoriasEventosTabela(pl::TBlockCommand* block, int codigoEmpresa, pl::TDateTime compet);
  virtual ~TnMoxBaseAuditoriasEventosTabela();

  // Adds the finding's INSERT to the block (run later, with the others). The
  // description keeps its first 1000 characters up to their last ";".
  void InserirAuditoria(int regra, std::string_view descricao);
  // Appends a piece to a list, starting a new ";" segment when the current
  // one would pass 180 characters.
  static void AdicionarDescricao(std::string& texto, std::string_view piece);

  int CodigoEmpresa() const { return FCodigoEmpresa; }

  pl::TBlockCommand* FBlock;
  int FCodigoEmpresa;
  pl::TDateTime FCompet;
  int FImposto = 0;
  int FVariacao = 0;

 protected:
  using TCursor = std::unique_ptr<pl::TnClientDataSet>;
  pl::TDateTime PrimeiroDia() const;
  pl::TDateTime UltimoDia() const;
  // The payments listed against the sendings: a payment row is taken when
  // no sending has its CPF (`semEnvio`) or the first sending found for it
  // is earlier than the payment. The contract codes joined by ", " (the
  // leading ", " removed), or "" when none.
  static std::string ListaRecalculados(pl::TnClientDataSet& pagamentos, pl::TnClientDataSet& envios, bool semEnvio);
  // The list of divergences grouped by their pair of values (system, eSocial).
  void ListarDivergencias(pl::TnClientDataSet& ds, int regra, const char* campoSistema, const char* campoESocial,
                          const char* cabecalho, int largura, const char* rotulo, const char* campoCodigo);
};

class TnMoxAuditoriasEventosTabela : public TnMoxBaseAuditoriasEventosTabela {
 public:
  using TnMoxBaseAuditoriasEventosTabela::TnMoxBaseAuditoriasEventosTabela;
  ~TnMoxAuditoriasEventosTabela() override;
  void RegraET_1();
  void RegraET_2() {}
  void RegraET_3() {}
  void RegraET_4() {}
  void RegraET_5() {}
  void RegraET_6();

 private:
  TCursor FCursorET1;
  TCursor FCursorET6;
};

class TnMoxAuditoriasEventosPeriodicos : public TnMoxBaseAuditoriasEventosTabela {
 public:
  using TnMoxBaseAuditoriasEventosTabela::TnMoxBaseAuditoriasEventosTabela;
  ~TnMoxAuditoriasEventosPeriodicos() override;
  void RegraEP_1() {}
  void RegraEP_2() {}
  void RegraEP_3();
  void RegraEP_4() {}
  void RegraEP_5() {}
  void RegraEP_6();
  void RegraEP_7();
  void RegraEP_8();
  void RegraEP_9() {}
  void RegraEP_10() {}
  void RegraEP_11() {}
  void RegraEP_12();
  void RegraEP_13();
  void RegraEP_14();

 private:
  void CarregarPagamentosS1210();
  void CarregarEnviosS1210();
  TCursor FCursorEP3;
  TCursor FCursorEP7;
  TCursor FCursorEnviosS1210;  // read once for EP_6 and EP_8
  TCursor FCursorEP12;
  TCursor FCursorEP13;
  TCursor FCursorEP14;
  TCursor FCursorPagamentosS1200;
  TCursor FCursorPagamentosS1210;
};

class TnMoxAuditoriasEventosNaoPeriodicos : public TnMoxBaseAuditoriasEventosTabela {
 public:
  using TnMoxBaseAuditoriasEventosTabela::TnMoxBaseAuditoriasEventosTabela;
  ~TnMoxAuditoriasEventosNaoPeriodicos() override;
  void RegraNP_1() {}
  void RegraNP_2() {}
  void RegraNP_3() {}
  void RegraNP_4() {}
  void RegraNP_5();
  void RegraNP_6() {}
  void RegraNP_7() {}

 private:
  TCursor FCursorNP5S2299;
  TCursor FCursorPagamentosS2299;
  TCursor FCursorNP5S2399;
  TCursor FCursorPagamentosS2399;
};

// Whether a variation list ("3..5;7", items split at ";") admits `v`.
bool VariacaoAdmitida(std::string_view lista, int v);
