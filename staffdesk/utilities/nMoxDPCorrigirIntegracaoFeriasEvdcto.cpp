// "Correção Integração Férias X Cálculo - Competência Ajuste": the vacation
// discount rows (FERIASEVDCTO) of every period of an adjustment competence,
// rebuilt for the contracts of those periods whose vacation starts or ends
// in the competence. The clearing and the insertions run in one
// transaction: a failure leaves the rows as they were.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "staffdesk/utilities/nMoxSQLCorrigirIntegracaoFeriasEvdcto.h"

namespace staffdesk {

namespace {

std::string Substituir(std::string s, const std::string& de, const std::string& para) {
  const auto p = s.find(de);
  if (p != std::string::npos) s.replace(p, de.size(), para);
  return s;
}

}  // namespace

class TnMoxDPCorrigirIntegracaoFeriasEvdcto : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    using TSql = TnMoxSQLCorrigirIntegracaoFeriasEvdcto;
    FProgresso = pl::CriarProgresso();
    FProgresso->MostrarMultiplo();
    pl::TnDMConexao& con = *pl::nDMConexao();
    bool aberta = false;
    try {
      const pl::TDateTime compet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
      std::string empresas = pl::FilterInterval("P.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")),
                                                pl::tiNumeric, 0, false);
      if (empresas.empty()) empresas = "1 = 1";
      const std::string sqlPeriodos =
          Substituir(Substituir(TSql::GetSQLPeriodoCalculo(), "%0:s", empresas), "%1:s",
                     pl::FilterInterval("F.CODIGOFUNCCONTR", pl::Trim(Param("pFuncs")), pl::tiNumeric, 0, true));
      FCurPeriodoCalculo = pl::ExecutarSQL(sqlPeriodos, pl::Variant::FromDate(compet));
      FCurCalculoEvento = pl::ExecutarSQL(
          TSql::GetSQLCalculoEvento(), pl::VarArrayOf({pl::Variant::FromDate(compet),
                                                       pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)))}));
      pl::TnClientDataSet& periodos = *FCurPeriodoCalculo;
      pl::TnClientDataSet& eventos = *FCurCalculoEvento;
      eventos.SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR");
      con.StartTransaction(1, true, false);
      aberta = true;
      if (pl::Trim(Param("pLimpar")) == "1")
        for (periodos.First(); !periodos.Eof(); periodos.Next())
          pl::ExecutarSQLDireto(TSql::GetSQLLimparDadosExistentes(),
                                pl::VarArrayOf({periodos.Fields(0)->AsInteger(), periodos.Fields(1)->AsInteger(),
                                                periodos.Fields(2)->AsInteger()}));
      periodos.First();
      FProgresso->ConfigurarProgressoTotal(periodos.RecordCount());
      if (!periodos.Eof())
        FProgresso->IncProgressoTotal("Aguarde... Período: " + periodos.Fields(1)->AsString(), 0);
      FProgresso->ConfigurarProgressoParcial(eventos.RecordCount(), "Processando eventos...");
      for (; !periodos.Eof(); periodos.Next()) {
        const int empresa = periodos.Fields(0)->AsInteger();
        const int periodo = periodos.Fields(1)->AsInteger();
        const int contrato = periodos.Fields(2)->AsInteger();
        eventos.SetRange({empresa, periodo, contrato}, {empresa, periodo, contrato});
        for (eventos.First(); !eventos.Eof(); eventos.Next()) {
          FProgresso->IncProgressoParcial();
          const int evento = eventos.FieldByName("CODIGOEVENTO")->AsInteger();
          const pl::TDateTime aquisitivo = eventos.FieldByName("DATAINICIAL")->AsDateTime();
          const pl::TDateTime inicio = eventos.FieldByName("DATAINICIALFERIAS")->AsDateTime();
          const int seq = ProximoSeqFeriasEvDcto(empresa, periodo, contrato, aquisitivo, inicio, evento);
          const TnParteFerias parte = ProrratearEventoFerias(
              empresa, contrato, aquisitivo, inicio, eventos.FieldByName("DATAFINALFERIAS")->AsDateTime(),
              eventos.FieldByName("DIASFERIAS")->AsFloat(),
              eventos.FieldByName("BASEEVENTO")->AsFloat(), eventos.FieldByName("REFEREVENTO")->AsFloat(),
              eventos.FieldByName("VALOREVENTO")->AsFloat());
          pl::ExecutarSQLDireto(TSql::GetSQLInsertFeriasEvdcto(),
                                pl::VarArrayOf({empresa, periodo, contrato, pl::Variant::FromDate(aquisitivo),
                                                pl::Variant::FromDate(inicio), evento, parte.Base, parte.Referencia,
                                                parte.Valor, eventos.FieldByName("ORIGEMDADO")->AsVariant(), seq}));
        }
        eventos.CancelRange();
        FProgresso->IncProgressoTotal();
      }
      con.Commit(1);
      aberta = false;
      MsgTree(pl::ntMsgConfirmacao, "Processo de Correção de Integração x Férias - Competência do Ajuste");
    } catch (const pl::EAbort&) {
      if (aberta) con.RollBack(1);
      Liberar();
      throw;
    } catch (const std::exception& e) {
      if (aberta) con.RollBack(1);
      const pl::TnNoMsg no = MsgTree(
          pl::ntMsgErro, "Ocorreu erro no processo de Correção da Integração x Férias - Competência do Ajuste");
      MsgTree(pl::ntMsgErro, e.what(), no);
    }
    Liberar();
  }

 private:
  void Liberar() {
    pl::DestruirSQL(FCurPeriodoCalculo);
    pl::DestruirSQL(FCurCalculoEvento);
    FProgresso.reset();
  }

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculo, FCurCalculoEvento;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
};

const pl::ParamItemDef TnMoxDPCorrigirIntegracaoFeriasEvdcto::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "codigoempresa", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Caption = "Competência Ajuste", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pLimpar", .Caption = "Limpar dados existentes ", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "0"},
    {.Alias = "pFuncs", .Caption = "Funcionários", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrigirIntegracaoFeriasEvdcto::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrigirIntegracaoFeriasEvdcto);
