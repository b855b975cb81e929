#include "staffdesk/utilities/nMoxDPCorrecaoConv.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/EventosDeResultadosRetirados.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"
#include "wagecore/results/nmoxOFontesRemovidas.h"

namespace staffdesk {

namespace {

int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

// Codes in words, runs joined: "2", "2 e 5", "1, 3 e 5 a 9".
std::string CodigosEmPalavras(const std::vector<std::int64_t>& codigos) {
  std::vector<std::string> partes;
  for (const auto& [inicial, final] : pl::FaixasConsecutivas(codigos)) {
    if (final - inicial >= 2) {
      partes.push_back(std::to_string(inicial) + " a " + std::to_string(final));
      continue;
    }
    for (std::int64_t c = inicial; c <= final; ++c) partes.push_back(std::to_string(c));
  }
  std::string r;
  for (std::size_t i = 0; i < partes.size(); ++i)
    r += (i == 0 ? "" : i + 1 == partes.size() ? " e " : ", ") + partes[i];
  return r;
}

const char* const kInstrucoes[] = {
    "2. Conversão 1.1.27.0 - Problemas com valores que não deveriam estar acumulando e está acumulando na primeira "
    "GPS que está sendo calculada.",
    "Para esta situação, quem já converteu para a 1.1.27.0 terá que proceder da seguinte forma para cada empresa que "
    "houver problema:",
    "",
    "2.1 - Verificar o número do débito gerado em que acumulou valores indevidos (guardar esse número)",
    "",
    "2.2 - A 'Data Correção' deve ser o início do mês da última gps calculada, será executada a limpeza do mesmo.",
    "",
    "Opção 1: Vai corrigir a empresa selecionada, neste caso se tiver algum valor a acumular em 2007 continuará "
    "acumulando. Se a empresa não tem nada p/ acumular, usar a opção 2.",
    "",
    "Opção 2: Neste caso não acumulará nada p/ o próximo cálculo de GPS da empresa selecionada.",
    "",
    "Opção 3: Deixar todas as empresas p/ não acumular nada no próximo cálculo da GPS. Neste caso, as empresas que "
    "tiverem alguma GPS que deveria ser acumulada é só calcular os meses que deveriam ficar p/ acumular. Ex: 06.2007 "
    "deve ser acumulado em 07.2007",
    ", deve ser calculado 06.2007 e 07.2007",
};

}  // namespace

const pl::ParamItemDef TnMoxDPCorrecaoConv::Form[] = {
    {.Alias = "pOpcao", .Caption = "Opção", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Opção 1=1;Opção 2=2;Opção 3=3;", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pChaveDebitoGPS", .Caption = "Débito GPS", .ConsultFields = "CODIGOEMPRESA",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pDataLctoCtr", .Caption = "Data Correção", .Dicionario = "DICDATA", .Requerid = true},
};

void TnMoxDPCorrecaoConv::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoConv::FormParams() const { return Form; }

void TnMoxDPCorrecaoConv::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  std::string texto;
  for (const char* l : kInstrucoes) texto += (texto.empty() ? "" : "\r\n") + std::string(l);
  form.CriarLabel("lblInstrucoes", texto);
}

void TnMoxDPCorrecaoConv::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (!pl::SameText(item.Alias, "pOpcao")) return;
  const int opcao = Inteiro(item.GetAsString());
  EdRequiredField("pCodigoEmpresa", opcao == 1 || opcao == 2);
  EdRequiredField("pChaveDebitoGPS", opcao == 1 || opcao == 2);
}

void TnMoxDPCorrecaoConv::Executar() {
  pl::TnDMDovodOroza::Executar();
  const int empresa = Inteiro(Param("pCodigoEmpresa"));
  const int chave = Inteiro(Param("pChaveDebitoGPS"));
  const int opcao = Inteiro(Param("pOpcao"));
  const pl::TDateTime data = Item("pDataLctoCtr").GetAsDate();

  // The clean-up of the company's debits of the correction month.
  pl::TnComponent* comp = pl::CriarDM("TnMoxDPLimparDebitoGPSEmpresa");
  try {
    auto* limpar = dynamic_cast<pl::TnDMDovodOroza*>(comp);
    if (!limpar) throw pl::Exception("TnMoxDPLimparDebitoGPSEmpresa não é uma tela de parâmetros.");
    limpar->SetMsgTreeLista(GetMsgTreeLista());
    limpar->SetControlValues("pDataInicial", pl::DateToStr(pl::StartOfTheMonth(data)));
    limpar->SetControlValues("pDataFinal", pl::DateToStr(pl::EndOfTheMonth(data)));
    limpar->SetControlValues("pCodigoGrupoProc", "");
    limpar->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
    for (const char* a : {"pCodigoEstab", "pValorMinimo", "pValorMaximo", "pCodigoGrupoImposto", "pCodigoImposto",
                          "pVariacaoImposto"})
      limpar->SetControlValues(a, "");
    limpar->Executar();
  } catch (...) {
    pl::DestruirDMDefinitivo(comp);
    throw;
  }
  pl::DestruirDMDefinitivo(comp);

  pl::ExecutarSQLDireto("update DEBITOGPS set CHAVEACUM = null where CHAVEACUM = " +
                        pl::ValorParaSQL(pl::Variant(std::string())));
  // The accumulation key is text: the debit key is compared as its text.
  const std::string porChave =
      "update DebitoGPS set ChaveAcum=null where ChaveAcum = " + pl::ValorParaSQL(pl::Variant(std::to_string(chave)));
  if (opcao == 1) {
    pl::ExecutarSQLDireto("update DebitoGPS set FormaDebito=0 where CodigoEmpresa=" + pl::InteiroParaSQL(empresa) +
                          " and DataLctoCtr<" + pl::DataParaSQL(data));
    pl::ExecutarSQLDireto(porChave);
  } else if (opcao == 2) {
    pl::ExecutarSQLDireto("update DebitoGPS set FormaDebito=0 where CodigoEmpresa=" + pl::InteiroParaSQL(empresa));
    pl::ExecutarSQLDireto(porChave);
  } else {
    pl::ExecutarSQLDireto("update DebitoGPS set FormaDebito=0");
  }
  pl::nShowMessage("Correção concluída");
}

const pl::ParamItemDef TnMoxDPExcluirEventos::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Hint = "Contrato do Empregado"},
    {.Alias = "pCodigoPerCalculo", .ConsultMultSelect = true, .Hint = "Informe o(s) Período(s) de Cálculo",
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEvento", .Dicionario = "CodigoEvento", .ConsultMultSelect = true,
     .Hint = "Código do Evento a Excluir", .Tipo = pl::TnTipoValor::Intervalo},
};

void TnMoxDPExcluirEventos::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                             const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPExcluirEventos::FormParams() const { return Form; }

void TnMoxDPExcluirEventos::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

std::string TnMoxDPExcluirEventos::Filtro() const {
  return pl::FilterInterval("CodigoEmpresa", Param("pCodigoEmpresa"), pl::tiNumeric, 0, false) +
         pl::FilterInterval("CodigoFuncContr", Param("pCodigoFuncContr")) +
         pl::FilterInterval("CodigoPerCalculo", Param("pCodigoPerCalculo")) +
         pl::FilterInterval("CodigoEvento", Param("pCodigoEvento"));
}

void TnMoxDPExcluirEventos::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // An empty selection never means every result of the company.
  if (pl::Trim(Param("pCodigoPerCalculo")).empty() && pl::Trim(Param("pCodigoEvento")).empty())
    throw pl::EnParam(Item("pCodigoPerCalculo"),
                      "Informe os períodos de cálculo ou os eventos a excluir: sem nenhum dos dois, seriam "
                      "excluídos todos os resultados de cálculo da empresa " +
                          pl::Trim(Param("pCodigoEmpresa")) + ", em todos os períodos. Nada foi excluído.");
}

void TnMoxDPExcluirEventos::AntesExecutareAbrirTransacao() {
  pl::TnDMDovodOroza::AntesExecutareAbrirTransacao();
  // The question names what goes: how many results, of which periods.
  std::int64_t total = 0;
  std::vector<std::int64_t> periodos;
  auto ds = pl::ExecutarSQL("select CodigoPerCalculo, count(*) from calculoevento where " + Filtro() +
                            " group by CodigoPerCalculo order by CodigoPerCalculo");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    periodos.push_back(ds->Fields(0)->AsInteger());
    total += ds->Fields(1)->AsInteger();
  }
  // Nothing to exclude: the run says so, with nothing to confirm.
  if (total == 0) return;
  if (pl::nMessageDlg("Serão excluídos " + std::to_string(total) + " resultado(s) de evento da empresa " +
                          pl::Trim(Param("pCodigoEmpresa")) +
                          (periodos.size() == 1 ? ", do período de cálculo " : ", dos períodos de cálculo ") +
                          CodigosEmPalavras(periodos) + ". Esta operação é irreversível. Deseja continuar?",
                      pl::mtWarning, {"Sim", "Não"}) != 0)
    pl::Abort();
}

void TnMoxDPExcluirEventos::Executar() {
  pl::TnDMDovodOroza::Executar();
  try {
    const std::string filtro = Filtro();
    // The periods and contracts whose results the exclusion changes, read
    // before: their employer charges and eSocial events are made again of
    // what is left.
    struct TAlvo {
      std::set<int> Contratos;
      std::vector<std::string> Cpfs;
      pl::TDateTime Compet = 0, Pagamento = 0;
      int Tipo = 0;
      bool Patronal = false;
    };
    std::map<std::pair<int, int>, TAlvo> alvos;
    auto lidos = pl::ExecutarSQL(
        "select distinct CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr from calculoevento where " +
        filtro);
    for (lidos->First(); !lidos->Eof(); lidos->Next())
      alvos[{lidos->Fields(0)->AsInteger(), lidos->Fields(1)->AsInteger()}].Contratos.insert(
          lidos->Fields(2)->AsInteger());
    for (auto& [chave, a] : alvos) {
      std::string contratos;
      for (int c : a.Contratos) contratos += (contratos.empty() ? "" : ";") + std::to_string(c);
      a.Cpfs = CpfsDoPeriodo(chave.first, chave.second, contratos);
      auto p = pl::ExecutarSQL("SELECT P.COMPET, P.DATAPGTO, P.CODIGOTIPOCALC, CASE WHEN " +
                                   TnMoxSQLCalculoPatronaleSocial::CondicaoPeriodoDasBases("P.") +
                                   " THEN 1 ELSE 0 END FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND "
                                   "P.CODIGOPERCALCULO = :P",
                               pl::VarArrayOf({chave.first, chave.second}));
      if (p->IsEmpty()) continue;
      a.Compet = pl::DateOf(p->Fields(0)->AsDateTime());
      a.Pagamento = p->Fields(1)->IsNull() ? 0 : p->Fields(1)->AsDateTime();
      a.Tipo = p->Fields(2)->AsInteger();
      a.Patronal = p->Fields(3)->AsInteger() == 1;
    }
    const std::int64_t excluidos = pl::ExecutarSQLDireto("delete from calculoevento  where " + filtro);
    if (excluidos == 0)
      MsgTree(pl::ntMsgAviso, "Nenhum evento excluído: não há resultado de cálculo da empresa " +
                                  pl::Trim(Param("pCodigoEmpresa")) +
                                  " com os contratos, períodos e eventos informados.");
    else
      MsgTree(pl::ntMsgConfirmacao, "Exclusão de Eventos realizada com êxito: " + std::to_string(excluidos) +
                                        " resultado(s) de evento excluído(s).");
    pl::TnAviso aviso(GetMsgTreeLista());
    // A contract left with no event of the period has no results there any
    // more: every row its calculation wrote in the period goes, as a copy
    // that never calculated it has none (its IRRF and taxes too). One with
    // events left keeps its other rows; either is a source the makers are
    // given.
    std::vector<TnFonteAlterada> fontes;
    for (const auto& [chave, a] : alvos) {
      const auto [empresa, periodo] = chave;
      std::string contratos;
      for (int c : a.Contratos) contratos += (contratos.empty() ? "" : ";") + std::to_string(c);
      for (TnFonteAlterada& f : FontesDoPeriodo(empresa, periodo, contratos)) {
        if (f.Tipo != TnTipoFonte::Periodo) continue;
        auto resta = pl::ExecutarSQL(
            "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
            "CODIGOFUNCCONTR = :F",
            pl::VarArrayOf({empresa, periodo, f.Contrato}));
        f.Removida = resta->Fields(0)->AsInteger() == 0;
        if (f.Removida) RemoverResultadosDaFonte(f);
        fontes.push_back(f);
      }
    }
    // What is left of a result is the exclusion's own: what it read stands
    // as it was (a stale one stays named), its digest follows the rows left.
    {
      std::vector<TnResultado> restantes;
      for (const TnFonteAlterada& f : fontes)
        if (!f.Removida) restantes.push_back({TnTipoResultado::Periodo, f.Empresa, f.Contrato, f.Periodo});
      TnEstadoResultados estado;
      SeguirVersao(estado, restantes);
    }
    // The period's bases and charges of those contracts were made of what
    // was excluded; the employer step then records what is left, for every
    // contract of each competence (the cents apportioned among them as one
    // calculation of what is left gives them) with the totals of every tax
    // row of it, which the accounting books.
    std::set<std::pair<int, pl::TDateTime>> competencias;
    for (const auto& [chave, a] : alvos) {
      if (!a.Patronal) continue;
      std::string contratos;
      for (int c : a.Contratos) contratos += (contratos.empty() ? "" : ";") + std::to_string(c);
      for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
        pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela +
                                  " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P" +
                                  pl::FilterInterval("CODIGOFUNCCONTR", contratos),
                              pl::VarArrayOf({chave.first, chave.second}));
      competencias.insert({chave.first, a.Compet});
    }
    for (const auto& [empresa, compet] : competencias) RefazerEncargosDaCompetencia(empresa, compet, &aviso);
    for (const auto& [chave, a] : alvos)
      if (a.Compet > 0)
        for (const std::string& linha : AcertarEventosDeResultadosRetirados(
                 chave.first, a.Cpfs, a.Compet, a.Tipo == 21 ? 2 : 1, {a.Pagamento}))
          aviso.AddAviso(linha, chave.first);
    // The bank files and debits made of what was excluded (the eSocial
    // events were seen to above).
    NomearFontesRemovidas(fontes, aviso, [](const std::string& nomeador, const TnFonteAlterada&) {
      return nomeador == kNomeadorEventoseSocial;
    });
    aviso.Listar();
  } catch (...) {
    MsgTree(pl::ntMsgErro, "Processo cancelado.");
    throw;
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoConv);
PL_REGISTER_CLASS(staffdesk::TnMoxDPExcluirEventos);
