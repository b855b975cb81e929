#pragma once
// Persistence of the staged S-2206 contract changes into the payroll's job,
// salary, schedule and union histories: each screen lists the active
// company's staged rows with a status, preselects those to import, and on
// "Gravar" writes one history row per ticked row (its own transaction),
// marks the staged row imported and, with the import work area enabled,
// records the eSocial transaction that carries the imported receipt.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/screens/Variantes.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"

namespace staffdesk {

class TnMoxDPPersistenciaHistoricoImpXML : public TnMoxDPPersistenciaQuadroImpXML {
 public:
  TnMoxDPPersistenciaHistoricoImpXML();
  ~TnMoxDPPersistenciaHistoricoImpXML() override;

 protected:
  // --- what each member gives --------------------------------------------------
  virtual const char* Tabela() const = 0;      // payroll table
  virtual const char* TabelaHS() const = 0;    // its history queue
  virtual const char* ColunaStatus() const = 0;
  virtual const char* TextoNaoRelacionado() const = 0;
  virtual const char* Palavra() const = 0;     // "cargo" in the confirmation
  virtual const char* TextoHistoricoIgual() const = 0;
  bool ModoWeb() const override;
  virtual void CriarCampos() = 0;
  virtual void ConfigurarGrade(pl::TnGradeTela& g) = 0;
  // Columns, joins and order position of the status column (1-based) of the
  // member's query.
  virtual std::string ColunasProprias() const = 0;
  virtual std::string JuncoesProprias() const { return {}; }
  virtual void CopiarLinha(const pl::TnClientDataSet& origem) = 0;
  // The row's compared value, or "" when it is not related.
  virtual std::string ValorStatus() const = 0;
  // The newest payroll history holds the row's value.
  virtual bool HistoricoIgual() = 0;
  // The motive taken once before the rows (0: none or per row).
  virtual int MotivoDaExecucao() { return 0; }
  // Once before the rows of a run: the active company and the contracts of
  // the rows taken, for what a member reads for all of them at once.
  virtual void LerParaExecucao(int empresa, const std::vector<pl::Variant>& contratos) {}
  // The current row was written (its last statement ran).
  virtual void LinhaGravada() {}
  // The company LerParaExecucao was given in this run (0: none).
  int EmpresaDaExecucao() const { return EmExecucao() ? empresaLida_ : 0; }
  virtual void GravarHistorico(int motivoExecucao) = 0;
  // Marks the staged row imported (the default also records the row's
  // transaction in it).
  virtual void AtualizarStaging();
  virtual void DepoisAtualizarStaging() {}
  bool GravarDadosTransacao(std::int64_t codigo) override;

  // The motive of that description, created when missing.
  static int PegarCodigoMotivo(const std::string& descricao, int tipoAlteracao);
  // Inserts the payroll row and a queue row of its history.
  void InserirHistorico(const std::string& colunas, const std::string& parametros, const pl::Variant& valores);

 private:
  void DefinirCampos() override;
  const char* ChaveGrade() const override { return "CODIGOEMPRESA;SEQ;CODIGOFUNCCONTR"; }
  void AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual& form) override;
  void CarregarLinhas() override;
  std::string TextoConfirmacao() const override;
  void AntesGravarTodas() override;
  bool PodeGravarLinha() override;
  bool GravarLinha() override;
  std::string TextoFalha(const std::exception& e) const override;
  const char* TabelaOrigem() const override { return "IMPXMLHISTORICOCONTR"; }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2206; }
  pl::TDateTime MomentoTransacao() const override { return pl::Now(); }

  // The queue's last sequence before a row (of its contract, of its
  // company), known for a save run: every row deletes the queue rows it
  // adds, so a contract's stays as read when the run began; the company's
  // counts the rows the run added.
  std::int64_t UltimaSeqContrato(int empresa, int contrato);
  std::int64_t UltimaSeqEmpresa(int empresa);

  int motivo_ = 0;
  std::map<std::pair<int, int>, std::int64_t> seqContrato_;
  std::map<int, std::int64_t> seqEmpresa_;
  int empresaLida_ = 0;  // the company whose contracts' sequences were read (0: none)
  // The current row's transaction, until the staged row's update carries it.
  std::int64_t transacaoLinha_ = 0;
};

class TnMoxDPPersistenciaCargoImpXML : public TnMoxDPPersistenciaHistoricoImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetCargo"; }
  const char* Tabela() const override { return "FUNCCARGO"; }
  const char* TabelaHS() const override { return "FUNCCARGOHS"; }
  const char* ColunaStatus() const override { return "STATUSFUNCARGO"; }
  const char* TextoNaoRelacionado() const override { return "Cargo Não Relacionado"; }
  const char* Palavra() const override { return "cargo"; }
  const char* TextoHistoricoIgual() const override { return " já possui um histórico com o mesmo cargo, verifique!"; }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;CODCARGO;SEQ"; }
  void CriarCampos() override;
  void ConfigurarGrade(pl::TnGradeTela& g) override;
  std::string ColunasProprias() const override;
  std::string JuncoesProprias() const override;
  void CopiarLinha(const pl::TnClientDataSet& origem) override;
  std::string ValorStatus() const override;
  bool HistoricoIgual() override;
  int MotivoDaExecucao() override;
  void GravarHistorico(int motivoExecucao) override;
  void LerParaExecucao(int empresa, const std::vector<pl::Variant>& contratos) override;
  void LinhaGravada() override;
  void LinhaDesfeita() override;

 private:
  // The newest job history of each contract of the run's rows.
  struct TnCargoAtual {
    pl::TDateTime data;
    int cargo;
  };
  std::map<int, std::optional<TnCargoAtual>> cargosAtuais_;
};

class TnMoxDPPersistenciaSalarioImpXML : public TnMoxDPPersistenciaHistoricoImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetSalario"; }
  const char* Tabela() const override { return "FUNCSALARIO"; }
  const char* TabelaHS() const override { return "FUNCSALARIOHS"; }
  const char* ColunaStatus() const override { return "STATUSFUNCSALARIO"; }
  const char* TextoNaoRelacionado() const override { return "Salário Não Relacionado"; }
  const char* Palavra() const override { return "salário"; }
  const char* TextoHistoricoIgual() const override { return " já possui um histórico com o mesmo salário, verifique!"; }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"; }
  void CriarCampos() override;
  void ConfigurarGrade(pl::TnGradeTela& g) override;
  std::string ColunasProprias() const override;
  void CopiarLinha(const pl::TnClientDataSet& origem) override;
  std::string ValorStatus() const override;
  bool HistoricoIgual() override;
  void GravarHistorico(int motivoExecucao) override;
};

class TnMoxDPPersistenciaEscalaImpXML : public TnMoxDPPersistenciaHistoricoImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetEscala"; }
  const char* Tabela() const override { return "FUNCESCALA"; }
  const char* TabelaHS() const override { return "FUNCESCALAHS"; }
  const char* ColunaStatus() const override { return "STATUSFUNCESCALA"; }
  const char* TextoNaoRelacionado() const override { return "Escala Não Relacionada"; }
  const char* Palavra() const override { return "escala"; }
  const char* TextoHistoricoIgual() const override { return " já possui um histórico com a mesma escala, verifique!"; }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"; }
  bool ModoWeb() const override;
  void CriarCampos() override;
  void ConfigurarGrade(pl::TnGradeTela& g) override;
  std::string ColunasProprias() const override;
  std::string JuncoesProprias() const override;
  void CopiarLinha(const pl::TnClientDataSet& origem) override;
  std::string ValorStatus() const override;
  bool HistoricoIgual() override;
  int MotivoDaExecucao() override;
  void GravarHistorico(int motivoExecucao) override;
  void AtualizarStaging() override;
  void DepoisAtualizarStaging() override;
};

class TnMoxDPPersistenciaSindicatoImpXML : public TnMoxDPPersistenciaHistoricoImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetSindicato"; }
  const char* Tabela() const override { return "FUNCSINDICATO"; }
  const char* TabelaHS() const override { return "FUNCSINDICATOHS"; }
  const char* ColunaStatus() const override { return "STATUSFUNCSINDICATO"; }
  const char* TextoNaoRelacionado() const override { return "Sindicato Não Relacionado"; }
  const char* Palavra() const override { return "sindicato"; }
  const char* TextoHistoricoIgual() const override {
    return " já possui um histórico com o mesmo Sindicato e configurações, verifique!";
  }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"; }
  void CriarCampos() override;
  void ConfigurarGrade(pl::TnGradeTela& g) override;
  std::string ColunasProprias() const override;
  std::string JuncoesProprias() const override;
  void CopiarLinha(const pl::TnClientDataSet& origem) override;
  std::string ValorStatus() const override;
  bool HistoricoIgual() override;
  void GravarHistorico(int motivoExecucao) override;
  void AtualizarStaging() override;
  bool GravarDadosTransacao(std::int64_t codigo) override;
};

}  // namespace staffdesk
