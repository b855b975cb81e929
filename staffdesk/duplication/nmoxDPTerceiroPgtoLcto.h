#pragma once
// "Duplicação Pgto. Terceiros": the payments to third parties of one
// competence copied into another, each in its own company or from one source
// company into a list of target companies (after checking that each target
// has what the payment refers to), either copying their IRRF and
// special-retirement surcharge or recalculating them for the target month.
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

class TnmoxDPTerceiroPgtoLcto : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  // The source rows of a competence: one per payment, its amounts from the
  // service lines, the third party's configuration in the payment's company.
  std::string PegarSQLCampos() const;
  std::string PegarSQLTabelas() const;
  std::string PegarSQLCondicao() const;
  std::string PegarSQLPagamentos() const;
  // The error text of a failed copy.
  static std::string TratarErro(const std::string& mensagem);

 private:
  static const pl::ParamItemDef Form[];

  bool GrupoNoFiltro() const;
  void CarregarPagamentos();
  void ProcessarDuplicacao();
  void DuplicarMesmaEmpresa();
  void DuplicarParaEmpresas();
  bool ValidarEmpresaDestino(int empresa);
  void ValidarPeriodoeSocial();
  void LiberarCursores();
  // Copies the current source row into `empresa` (its own company or a target).
  void DuplicarPagamento(int empresa);
  // A cached query: opened on its first use, re-run with new values later
  // (not re-run when `chave`, the text of its values, is that of its last run).
  pl::TnClientDataSet& Consulta(std::unique_ptr<pl::TnClientDataSet>& c, const char* nome, const pl::Variant& v,
                                const std::string& chave = {});

  bool MultiplasEmpresas = false;
  std::unique_ptr<pl::TnAviso> FAvisos;
  std::unique_ptr<pl::TnClientDataSet> cTercPgtoDupl, cEmpresasDest;
  std::set<std::pair<int, int>> cEstabs, cLocalCtb, cOutEmp;
  std::set<std::tuple<int, int, std::string>> cClassifOrogan;
  std::map<std::pair<int, int>, std::string> cDadosBancTerc;
  // (company, third party, sequence) of the payments in the target competence.
  std::set<std::tuple<int, int, int>> cExistentes;
  pl::Variant FCodigoOutEmp, FCodigoCentroCusto, FCodigoLocalContabil;
  int FFormaDuplicar = 1;
  int FCopias = 0;  // copies written in the run
  pl::TDateTime FCompet = 0, FCompetOrig = 0, FDataPgto = 0;
  std::map<const void*, std::string> FUltimaChave;
  // The INSS totals (GPS base, third-party contribution) of one third
  // party's payments in the target competence, in cents: read once when the
  // third party comes up and kept up to date with each copy written, instead
  // of a query per payment.
  struct TTotaisINSS {
    bool Lidos = false;
    int Terc = 0;
    long long BaseGPS = 0, ContribTerc = 0;
  } FTotaisINSS;
  // Likewise the IRRF totals (base, alimony, INSS deduction, IRRF withheld)
  // of the third party's payments paid in the month of the payment date.
  struct TTotaisIRRF {
    bool Lidos = false;
    int Terc = 0;
    bool Vazio = true;
    long long BaseIRRF = 0, PensaoJud = 0, DeducaoINSS = 0, IRRetido = 0;
  } FTotaisIRRF;
  std::unique_ptr<pl::TnClientDataSet> curAcrescimoSAT, cTercOutContrBCTotINSS, cTercOutContrBCTotIRRF,
      cTercPgtoTotINSS, cTercPgtoTotIRRF, cTercPgtoEmp, cFaixaINSS, cFaixaIRRF;
};

}  // namespace staffdesk
