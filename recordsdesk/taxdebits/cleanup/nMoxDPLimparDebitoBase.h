#pragma once
// Clean-up of generated tax debits: for every holder of the selection
// (company and establishment, employee contract or third party) the user's
// rights and the safety checks are run, then the holder's generated debits
// of the period are deleted with what the generation attached to them, so
// that they can be generated again. The whole run is one transaction.
//
// A subclass names the debit table, its key column, the credit tables that
// hang on it and the kind of holder; the base does the rest. The items are
// read by alias and are optional: the subclass's form (or the process that
// drives the screen) provides the ones it needs.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

class TnMoxDPLimparDebitoBase : public pl::TnDMDovodOroza {
 public:
  TnMoxDPLimparDebitoBase();
  ~TnMoxDPLimparDebitoBase() override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // The node under which the holder nodes go (0: the top of the tree).
  void SetEmpItemPai(pl::TnNoMsg no) { FEmpItemPai = no; }
  pl::TnNoMsg GetEmpItemPai() const { return FEmpItemPai; }

  // Deletes the generated debits of one holder in the period; the codes
  // foreign to the kind of clean-up are 0. The number of debits deleted.
  int Deletar(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc);

  // --- safety checks -----------------------------------------------------------------
  // True when no blocking debit exists: check kind 1 looks for generated
  // debits after the period, any other kind for those of the last month of
  // particular GPS types.
  bool VerificarPeriodoExclusao(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc,
                                int tipoVerificacao);
  // True when credits are linked to the debits of the period.
  virtual bool VerificarPagamentoDebitos(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc);
  // True when a compensation detail of the selection was followed by a use
  // outside it (GPS clean-ups only).
  bool VerificarCompensacaoPosterior(int codigoEmpresa, int codigoEstab);
  // True when the user declined to cancel the settled protocol items of the
  // debits about to be deleted.
  bool VerificarProtocolos(pl::TnClientDataSet& debitos, int codigoEmpresa, int codigoEstab);
  static bool ExisteCampoTabela(const std::string& tabela, const std::string& campo);

  // GPS debits of types 9 and 10 only when they belong to the processed
  // calculation.
  std::string PegarFiltroTipoGPSProcesso(int codigoEmpresa);
  std::string PegarFiltroChaveDebitoGPSProcesso(int codigoEmpresa);

  // The automatic write-off occurrences of the deleted debits; the subclass
  // may reopen them after the run.
  pl::TControleBaixasAutomaticas& ControleBaixas() { return FControleBaixas; }
  void ReabrirOcorrenciaVask() { FControleBaixas.Reabrir(); }

  pl::TDateTime GetDataInicial() const { return FDataInicial; }
  pl::TDateTime GetDataFinal() const { return FDataFinal; }

 protected:
  virtual std::string GetNomeTabelaDebito() = 0;
  virtual std::string GetNomeTabelaCredito() = 0;
  // "" skips the deletion of the undue credits.
  virtual std::string GetNomeTabelaCreditoIndev() = 0;
  virtual std::string GetCampoChaveDebito() = 0;
  // 1 company and establishment, 2 employee contract, 3 third party.
  virtual int GetTipoLimpeza() { return 1; }

  // The INSS compensation details of a GPS debit about to be deleted (the
  // current row of `debitos`).
  virtual void LimparCompensacaoINSS(pl::TnClientDataSet& debitos, int codigoEmpresa, int codigoEstab);
  // Recalculates the compensations the deletion touched; nothing when none was.
  virtual void RecalcularCompensacoesINSS(int codigoEmpresa, int codigoEstab);
  // Runs for a holder whose checks passed and whose deletion goes ahead
  // (after the protocol question), before any of its debits is touched.
  virtual void AntesDeletar(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc) {}
  // Registers the write-off occurrence of a deleted debit.
  virtual void RegistrarOcorrenciaBaixa(const pl::TFiltroBaixaAutomatica& filtro);
  // Clears the union-contribution slips' links to the debits of the period.
  virtual void SetarParaNullChaveDebitoGRCS(pl::TDateTime inicio, pl::TDateTime fim, int codigoEmpresa);

  void LimparChaveInformeRendimento(int codigoEmpresa, const pl::Variant& chaveDebito);

 public:
  // The competence of the compensation details of a deleted GPS debit: the
  // month of the period's homologation for the GPS of a collective-agreement
  // (type 9 of calculation type 9) or complementary calculation (types 9 and
  // 10 of calculation type 7, document 3); else the posting date.
  pl::TDateTime PegarCompetenciaCompensacao(pl::TDateTime dataLctoCtr, int codigoEmpresa, int codigoPerCalculo,
                                            int tipoGPS);
  // The codes of FListaSeqComp joined by ";".
  std::string PegarListaSeqComp() const;

 protected:
  void CancelarProtocolos();

  // Value of an optional item; "" when the panel does not have it.
  std::string ParamOpcional(const char* alias) const;
  bool TemParam(const char* alias) const;
  void SetParamBool(const char* alias, bool valor);
  bool GetParamBool(const char* alias) const;

  // Filled by ValidarDado: ready SQL fragments unless said otherwise.
  std::string FCodigoEmpresa;
  std::string FCodigoGrupoProc;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  std::string FCodigoEstab;
  std::string FCodigoFuncContr;
  std::string FCodigoTerc;
  std::string FValorMinMax;
  std::string FVariacaoImposto;
  std::string FCodigoImposto;
  std::string FCodigoGrupoImposto;
  std::string FTipoGPS;
  std::string FChaveOrigem;
  std::string FIndApuracao;
  // Filled by Executar.
  std::string FDebitoGPS;  // the selected GPS types as typed
  int FCodigoPerCalculo = 0;

  pl::TnNoMsg FEmpItem = 0;
  pl::TnNoMsg FEmpItemPai = 0;
  bool FTemErro = false;
  // Compensation codes touched by the deletion of a holder's GPS debits.
  std::vector<int> FListaSeqComp;
  // Cached calculation period of the compensation competence.
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculo;

 private:
  struct TKeyProtocolo {
    int CodigoEmpresa, CodigoEstab, CodigoProtocolo, SeqItemPro, CodigoImposto, VariacaoImposto;
    auto operator<=>(const TKeyProtocolo&) const = default;
  };
  struct TKeyProtocoloMsg {
    int CodigoEmpresa, CodigoEstab, CodigoProtocolo, CodigoImposto, VariacaoImposto, ChaveDebito;
    auto operator<=>(const TKeyProtocoloMsg&) const = default;
  };

  // The holder's node, created on first use (the run's notices under the
  // caller's node when it runs on behalf of another process).
  pl::TnNoMsg NoTitular();
  void ErroVerificacao(const std::string& mensagem);
  void ProcessarTitular(pl::TnClientDataSet& titulares, bool externa);
  // The deletions recorded by Deletar reach the table; a refused one raises.
  void AplicarExclusoes(const std::vector<std::vector<pl::Variant>>& chaves, bool comEmpresa);

  std::string FTextoTitular;
  bool FNoTitularCriado = false;
  pl::TControleBaixasAutomaticas FControleBaixas;
  // Protocol items of the debits being deleted (cancelled after the
  // deletion) and the settled ones already listed.
  std::map<TKeyProtocolo, TKeyProtocolo> FListaProtocolo;
  std::set<TKeyProtocoloMsg> FListaProtocoloMsg;
};
