#include "staffdesk/events/nmoxDPEventoVarExclui.h"

#include <functional>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

using pl::Variant;

const pl::ParamItemDef TnmoxDPEventoVarExclui::Form[] = {
    {.Alias = "Ano", .Caption = "Ano p/os anteriores sejam limpos", .Dicionario = "DICANO",
     .Hint = "Ano Base p/ os anos anteriores sejam limpos (excluídos)", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};

void TnmoxDPEventoVarExclui::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\040 Eventos Variáveis";
  a.SetCaption("Exclusão Eventos Variáveis");
  a.MenuIndex = 50;
}

std::span<const pl::ParamItemDef> TnmoxDPEventoVarExclui::FormParams() const { return Form; }

void TnmoxDPEventoVarExclui::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The run opens its own transaction.
  SetNaoCriarTrans(true);
}

void TnmoxDPEventoVarExclui::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPEventoVarExclui::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

void TnmoxDPEventoVarExclui::DoProcess() {
  const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
  const std::string condicao = empresas.empty() ? std::string() : pl::FilterInterval("CodigoEmpresa", empresas);
  const int ano = pl::StrToIntDef(pl::Trim(Param("Ano")), 0);
  if (ano < 1900) throw pl::EnParam(Item("Ano"), "Informe o ano.");
  // The years before the base year are the finished ones: a later year
  // would take the variable events of the current competences too.
  const int anoAtual = pl::YearOf(pl::DataAtual());
  if (ano > anoAtual)
    throw pl::EnParam(Item("Ano"), "Ano " + std::to_string(ano) + " inválido: informe um ano de 1900 a " +
                                       std::to_string(anoAtual) +
                                       " (são excluídos os Eventos Variáveis dos anos anteriores ao informado).");
  if (pl::nMessageDlg("Confirma exclusão?", pl::mtConfirmation, {"Não", "Sim EXCLUIR"}, 0, 0) != 1) return;
  // Every competence before the first day of the year.
  const std::string corte = pl::DataParaSQL(pl::EncodeDate(ano, 1, 1));
  const std::string ate = "12/" + std::to_string(ano - 1);
  auto ler = [&](const char* consulta) {
    return pl::ExecutarSQL(pl::Format(pl::PegarSQL(consulta), {Variant(corte), Variant(condicao)}));
  };
  auto periodos = ler("EventoVarExclui01");
  auto recibos = ler("EventoVarExclui02");
  auto rescisoes = ler("EventoVarExclui03");
  // What goes, told before anything is removed: the rows of each table and
  // the companies they belong to.
  const std::string emp = [&](const char* alias) {
    return empresas.empty() ? std::string() : pl::FilterInterval(std::string(alias) + ".CodigoEmpresa", empresas);
  }("X");
  const std::string linhas =
      "SELECT X.CODIGOEMPRESA, 1 AS TABELA FROM EVENTOVARIAVEL X JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND P.CODIGOPERCALCULO = X.CODIGOPERCALCULO WHERE P.COMPET < " + corte + emp +
      " UNION ALL SELECT X.CODIGOEMPRESA, 2 FROM FERIASMOVIM X JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.DATAINICIAL = X.DATAINICIAL AND "
      "R.DATAINICIALFERIAS = X.DATAINICIALFERIAS WHERE R.DATAFINALFERIAS < " + corte + emp +
      " UNION ALL SELECT X.CODIGOEMPRESA, 3 FROM RESCISAOMOVIM X JOIN RESCISAO R ON R.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR WHERE "
      "((R.TIPORESCISAO = 1 AND R.DATARESC < " + corte + ") OR (R.TIPORESCISAO <> 2 AND R.DATAPGTORESC < " + corte +
      "))" + emp;
  std::int64_t contagem[4] = {0, 0, 0, 0};
  std::set<int> alcancadas;
  {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, TABELA, COUNT(*) FROM (" + linhas + ") T GROUP BY 1, 2");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      alcancadas.insert(ds->Fields(0)->AsInteger());
      contagem[ds->Fields(1)->AsInteger()] += ds->Fields(2)->AsInteger();
    }
  }
  const std::string resumo = std::to_string(contagem[1]) + " evento(s) variável(is), " +
                             std::to_string(contagem[2]) + " movimento(s) de férias e " +
                             std::to_string(contagem[3]) + " movimento(s) de rescisão de " +
                             std::to_string(alcancadas.size()) + " empresa(s), competências até " + ate;
  if (alcancadas.empty()) {
    Msg(pl::ntMsgInformacao, "Nada a excluir: nenhum Evento Variável nem movimento de férias ou rescisão até " +
                                 ate + (empresas.empty() ? std::string(".") : " nas empresas " + empresas + "."));
    return;
  }
  // Without a company the run reaches every company: asked once more,
  // naming what goes.
  if (empresas.empty() &&
      pl::nMessageDlg("Nenhuma empresa foi informada: serão excluídos " + resumo +
                          ", em todas as empresas. Confirma a exclusão em todas as empresas?",
                      pl::mtConfirmation, {"Não", "Sim EXCLUIR"}, 0, 0) != 1)
    return;
  // The three deletions in one transaction: a stop or a failure in any of
  // them keeps all three tables as they were.
  auto fase = [&](pl::TnClientDataSet& cur, const std::function<void(const pl::TnClientDataSet&)>& excluir) {
    for (cur.First(); !cur.Eof(); cur.Next()) excluir(cur);
  };
  auto v = [](const pl::TnClientDataSet& c, const char* f) { return c.FieldByName(f)->AsVariant(); };
  // Tests: what goes read, before the transaction.
  pl::PontoDeEspera("exclusao-lida");
  pl::ComecarTransacao();
  try {
    // A stop asked for during the reads undoes the run as one asked for now.
    pl::VerificarInterrupcao();
    fase(*periodos, [&](const pl::TnClientDataSet& c) {
      pl::ExecutarSQLDireto("EventoVariavelDel1",
                            pl::VarArrayOf({v(c, "CODIGOEMPRESA"), v(c, "CODIGOPERCALCULO")}));
    });
    fase(*recibos, [&](const pl::TnClientDataSet& c) {
      pl::ExecutarSQLDireto("FeriasMovimDel",
                            pl::VarArrayOf({v(c, "CODIGOEMPRESA"), v(c, "CODIGOFUNCCONTR"),
                                            v(c, "DATAINICIAL"), v(c, "DATAINICIALFERIAS")}));
    });
    fase(*rescisoes, [&](const pl::TnClientDataSet& c) {
      pl::ExecutarSQLDireto(
          "RescisaoMovimDel",
          pl::VarArrayOf({v(c, "CODIGOEMPRESA"), v(c, "CODIGOFUNCCONTR"), v(c, "COMPLEMENTAR")}));
    });
    pl::ComitarTransacao();
  } catch (...) {
    pl::DesfazerTransacao();
    throw;
  }
  for (const char* dm : {"TnMoxDMEventoVariavel", "TnMoxDCEventoVariavel", "TnMoxDMEventoVarPaiFunc",
                         "TnMoxDMEventoVariavelEve"})
    pl::AtualizarDM(dm);
  Msg(pl::ntMsgInformacao, "Excluídos " + resumo + ".");
  Msg(pl::mtConfirmation, "Concluído");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPEventoVarExclui);
