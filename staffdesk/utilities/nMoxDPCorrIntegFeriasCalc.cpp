// "Correção Integração Férias X Cálculo": for a competence, the vacation
// discount rows (FERIASEVDCTO) of the monthly periods of the month before,
// rebuilt from the receipts of the vacations that start in that month and
// end in the competence. Each row is committed by itself.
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

class TnMoxDPCorrIntegFeriasCalc : public pl::TnDMDovodOroza {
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
    struct TLiberar {
      TnMoxDPCorrIntegFeriasCalc* t;
      ~TLiberar() {
        pl::DestruirSQL(t->FCurPeriodoCalculo);
        pl::DestruirSQL(t->FCurCalculoEvento);
      }
    } liberar{this};
    const pl::TDateTime compet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
    const pl::TDateTime fimCompet = pl::DateOf(pl::EndOfTheMonth(compet));
    pl::TDateTime inicioAnterior = pl::IncMonth(compet, -1);
    const pl::TDateTime fimAnterior = compet - 1;
    FCurPeriodoCalculo = pl::ExecutarSQL(
        "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.COMPET FROM PERIODOCALCULO P WHERE P.COMPET = :COMPET AND "
        "P.CODIGOTIPOCALC = 1" +
            pl::FilterInterval("P.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa"))) + " ORDER BY P.CODIGOEMPRESA",
        pl::Variant::FromDate(inicioAnterior));
    const pl::TnNoMsg titulo = MsgTree(pl::ntMsgConfirmacao, "Processo de Correção de Integração x Férias");
    auto progresso = pl::CriarProgresso();
    progresso->MostrarMultiplo();
    progresso->ConfigurarProgressoTotal(FCurPeriodoCalculo->RecordCount(), "Aguarde...");
    // Vacations of February may start on 31 January.
    if (pl::MonthOf(inicioAnterior) == 2) inicioAnterior -= 1;
    const bool limpar = Param("pLimpar") == "1";
    pl::TnDMConexao& con = *pl::nDMConexao();
    for (FCurPeriodoCalculo->First(); !FCurPeriodoCalculo->Eof(); FCurPeriodoCalculo->Next()) {
      const int empresa = FCurPeriodoCalculo->Fields(0)->AsInteger();
      const int periodo = FCurPeriodoCalculo->Fields(1)->AsInteger();
      if (limpar) {
        try {
          pl::TTransacao t;
          pl::ExecutarSQLDireto("DELETE FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                pl::VarArrayOf({empresa, periodo}));
          t.Commit();
        } catch (const std::exception&) {
          // the period is processed all the same
        }
      }
      progresso->IncProgressoTotal("Aguarde... Período: " + std::to_string(periodo), 0);
      const pl::Variant valores = pl::VarArrayOf(
          {pl::Variant::FromDate(inicioAnterior), pl::Variant::FromDate(fimAnterior), pl::Variant::FromDate(compet),
           pl::Variant::FromDate(fimCompet), empresa, periodo});
      if (!FCurCalculoEvento) FCurCalculoEvento = pl::ExecutarSQL(SqlEventos(), valores);
      else pl::RefreshSQL(*FCurCalculoEvento, valores);
      pl::TnClientDataSet& ev = *FCurCalculoEvento;
      progresso->ConfigurarProgressoParcial(ev.RecordCount(), "Processando eventos...");
      for (ev.First(); !ev.Eof(); ev.Next()) {
        progresso->IncProgressoParcial();
        const int contrato = ev.Fields(2)->AsInteger();
        const int evento = ev.Fields(7)->AsInteger();
        try {
          con.StartTransaction(1, true, false);
          const pl::TDateTime aquisitivo = ev.Fields(3)->AsDateTime();
          const pl::TDateTime inicio = ev.Fields(4)->AsDateTime();
          const int seq = ProximoSeqFeriasEvDcto(empresa, periodo, contrato, aquisitivo, inicio, evento);
          const TnParteFerias parte =
              ProrratearEventoFerias(empresa, contrato, aquisitivo, inicio, ev.Fields(6)->AsDateTime(), ev.Fields(5)->AsFloat(),
                                     ev.Fields(8)->AsFloat(), ev.Fields(9)->AsFloat(), ev.Fields(10)->AsFloat());
          pl::ExecutarSQLDireto(
              TnMoxSQLCorrigirIntegracaoFeriasEvdcto::GetSQLInsertFeriasEvdcto(),
              pl::VarArrayOf({empresa, periodo, contrato, pl::Variant::FromDate(aquisitivo),
                              pl::Variant::FromDate(inicio), evento, parte.Base, parte.Referencia, parte.Valor,
                              ev.Fields(11)->AsVariant(), seq}));
          con.Commit(1);
        } catch (const std::exception& e) {
          con.RollBack(1);
          const std::string msg = e.what();
          if (msg.find("PRIMARY or UNIQUE KEY") != std::string::npos || Duplicada(msg)) continue;
          MsgTree(pl::ntMsgErro,
                  "Inconsistência Emp: " + std::to_string(empresa) + " Func: " + std::to_string(contrato) +
                      " Evento: " + std::to_string(evento) + ". " + msg,
                  titulo);
        }
      }
      progresso->IncProgressoTotal();
    }
  }

 private:
  // A duplicate key as PostgreSQL words it.
  static bool Duplicada(const std::string& msg) {
    return msg.find("duplicate key") != std::string::npos || msg.find("23505") != std::string::npos;
  }
  static std::string SqlEventos() {
    return "SELECT CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR, F.DATAINICIAL, F.DATAINICIALFERIAS, "
           "F.DIASFERIAS, F.DATAFINALFERIAS, CE.CODIGOEVENTO, FE.BASEEVENTO, FE.REFEREVENTO, FE.VALOREVENTO, "
           "FE.ORIGEMDADO FROM RECIBOFERIAS F JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
           "FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND FE.DATAINICIAL = F.DATAINICIAL AND FE.DATAINICIALFERIAS = "
           "F.DATAINICIALFERIAS JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = F.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = "
           "F.CODIGOFUNCCONTR AND CE.CODIGOEVENTO = FE.CODIGOEVENTO JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
           "JOIN (SELECT DISTINCT ETC.CODIGOEVENTO FROM EVENTOTIPOCALC ETC WHERE ETC.CODIGOTIPOCALC IN (50, 51)) T ON "
           "T.CODIGOEVENTO = CE.CODIGOEVENTO WHERE F.DATAINICIALFERIAS BETWEEN :P1 AND :P2 AND F.DATAFINALFERIAS "
           "BETWEEN :C1 AND :C2 AND F.CODIGOEMPRESA = :EMPRESA AND CE.CODIGOPERCALCULO = :PERIODO AND "
           "CE.CODIGOEVENTO < 5000 AND (E.CODIGOESTRUT LIKE '03.01%' OR E.CODIGOESTRUT LIKE '03.02%' OR "
           "E.CODIGOESTRUT LIKE '97.01%' OR E.CODIGOESTRUT LIKE '01.01.18%' OR E.CODIGOESTRUT IN ('98.03.02', "
           "'98.02.03', '97.02.02', '97.02.10'))";
  }

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculo, FCurCalculoEvento;
};

const pl::ParamItemDef TnMoxDPCorrIntegFeriasCalc::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "codigoempresa", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Caption = "Competência Primeiro Cálculo Tovaris", .Dicionario = "DICDATAMESANO",
     .Requerid = true},
    {.Alias = "pLimpar", .Caption = "Limpar dados existentes ", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "0"},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrIntegFeriasCalc::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrIntegFeriasCalc);
