#include "staffdesk/contractutil/nMoxExcluirFuncESocial.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

namespace {

using S = TneSocialStatusTransacao;

bool Fora(const std::string& evento) { return evento == "S-2200" || evento == "S-2300"; }

std::string Aspas(std::string_view s) { return ValorParaSQL(Variant(std::string(s))); }

// The contract's first location: joined to FUNCLOCAL FL of the company in `e`.
std::string JoinPrimeiraLocacao(const std::string& e, int contrato) {
  const std::string c = IntToStr(contrato);
  return " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = " + e + " AND FL.CODIGOFUNCCONTR = " + c +
         " AND FL.DATATRANSF = (SELECT MIN(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = " + e +
         " AND F2.CODIGOFUNCCONTR = " + c + ")";
}

std::string Codigos(TnClientDataSet& ds, std::string_view sep) {
  std::string r;
  for (ds.First(); !ds.Eof(); ds.Next())
    r += (r.empty() ? "" : std::string(sep)) + ds.FieldByName("CODIGOESOCIALTRANSACAO")->AsString();
  return r;
}

}  // namespace

std::string TnMoxExcluirFuncESocial::CondicaoReferencias() const {
  const std::string contrato = IntToStr(contrato_);
  std::vector<std::string> testes;
  auto teste = [&](const std::string& evento, const std::string& filtro) {
    std::string t = " SELECT 1 FROM " + PegarTabelaeSocialDados(evento) + " ESD " +
                    "WHERE ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO" +
                    " AND ESD.CODIGOEMPRESA = T.CODIGOEMPRESA" + filtro;
    // A remuneration or payment naming the contract only while validated or
    // in a batch: the deletion withdraws the pending ones and excludes the
    // processed ones.
    if (evento == "S-1200" || evento == "S-1210")
      t += " AND ESD.CONTRATOEMPREGADO LIKE '%" + contrato + "%' AND T.STATUS IN " +
           TneSocialStatusTransacaoEnum::ValorParaSQL({S::nstValidada, S::nstEmLote});
    if (evento == "S-2190") t += " AND ESD.CODIGOFUNCCONTR = " + contrato;
    testes.push_back(" OR EXISTS(" + t + ")");
  };
  for (const std::string& ev : PegarEventosCampoChavePrimaria("CODIGOFUNCCONTR"))
    if (!Fora(ev)) teste(ev, FiltroInclusion("ESD.CODIGOFUNCCONTR", contrato, true, tiNumeric));

  auto pessoas = ExecutarSQL(
      "SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR",
      VarArrayOf({empresa_, contrato_}));
  std::vector<std::int64_t> codigos;
  for (pessoas->First(); !pessoas->Eof(); pessoas->Next())
    if (!pessoas->Fields(0)->IsNull()) codigos.push_back(pessoas->Fields(0)->AsLargeInt());
  if (!codigos.empty()) {
    auto cpfs = ExecutarSQL("SELECT CPFFUNC FROM FUNCPESSOA WHERE " +
                            FiltroInclusion("CODIGOFUNCPESSOA", MontarInclusao(codigos), false, tiNumeric));
    std::string lista;
    for (cpfs->First(); !cpfs->Eof(); cpfs->Next()) {
      const std::string cpf = Trim(cpfs->Fields(0)->AsString());
      if (!cpf.empty()) lista += (lista.empty() ? "" : ", ") + Aspas(cpf);
    }
    if (!lista.empty())
      for (const std::string& ev : PegarEventosCampoChavePrimaria("CPFFUNC"))
        if (!Fora(ev)) teste(ev, " AND ESD.CPFFUNC IN (" + lista + ")");
  }
  if (testes.empty()) return " AND 1 = 0";
  std::string r;
  for (const std::string& t : testes) r += (r.empty() ? "" : "\r\n") + t;
  return "AND ( " + r.substr(3) + ")";
}

void TnMoxExcluirFuncESocial::ValidarAreaTrabalho() const {
  auto ds = ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA " +
          CondicaoReferencias() + " AND T.STATUS IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL({S::nstAgendada, S::nstSobDemanda, S::nstValidada,
                                                      S::nstEmLote, S::nstProcessado,
                                                      S::nstProcessadoAdvertencia}) +
          " ORDER BY T.EVENTO, T.CODIGOESOCIALTRANSACAO",
      Variant(empresa_));
  if (ds->IsEmpty()) return;
  std::string linhas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string codigo = ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsString();
    if (EhHttpExe())
      linhas += (linhas.empty() ? "" : ", ") + codigo;
    else
      linhas += (linhas.empty() ? "" : "\r\n") + Trim(ds->FieldByName("EVENTO")->AsString()) + "     " + codigo;
  }
  if (EhHttpExe())
    throw EnParam("CodigoFuncContr", "ATENÇÃO! \r\nExistem transações processadas ou em andamento na Área de Trabalho do eSocial "
                    "para este contrato. \r\nTransação: " +
                    linhas + ". \r\nNecessário excluir as transações para realizar a exclusão do contrato.");
  throw EnParam("CodigoFuncContr", "ATENÇÃO!\r\nExistem transações processadas ou em andamento na Área de Trabalho do eSocial para "
                  "este contrato.\r\n\r\nEvento     Transação\r\n" +
                  linhas + "\r\nNecessário excluir as transações para realizar a exclusão do contrato.");
}

void TnMoxExcluirFuncESocial::ValidarTransacoesEnviadas() const {
  const std::string e = IntToStr(empresa_);
  const std::string regra =
      " AND ((EST.EVENTO NOT IN ('S-1200', 'S-1210', 'S-2200', 'S-2300', 'S-2190') AND EST.STATUS IN " +
      TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados()) +
      ") OR (EST.EVENTO IN ('S-1200', 'S-1210', 'S-2200', 'S-2300') AND EST.STATUS IN " +
      TneSocialStatusTransacaoEnum::ValorParaSQL({S::nstValidada, S::nstEmLote}) + "))";
  auto select = [&](const std::string& evento, const std::string& compet, const std::string& condicao,
                    const std::string& status) {
    return "SELECT EST.CODIGOESOCIALTRANSACAO, EST.EVENTO, FL.DATATRANSF, " + compet +
           " AS COMPET FROM ESOCIALTRANSACAO EST JOIN " + PegarTabelaeSocialDados(evento) +
           " ESD ON ESD.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND ESD.CODIGOEMPRESA = "
           "EST.CODIGOEMPRESA" +
           JoinPrimeiraLocacao("EST.CODIGOEMPRESA", contrato_) + " WHERE EST.CODIGOEMPRESA = " + e +
           " AND EST.EVENTO = " + Aspas(evento) + status + condicao;
  };
  auto competDe = [](const std::string& evento) {
    return EhEventoPeriodico(evento) && ColunaDoSchema(PegarTabelaeSocialDados(evento), "COMPET")
               ? std::string("ESD.COMPET")
               : std::string("EST.DATA");
  };
  std::vector<std::string> selects;
  const std::string cpf = PegarCPF(empresa_, contrato_);
  for (const std::string& ev : PegarEventosCampoChavePrimaria("CPFFUNC"))
    selects.push_back(select(ev, competDe(ev), " AND ESD.CPFFUNC = " + Aspas(cpf), regra));
  for (const std::string& ev : PegarEventosCampoChavePrimaria("CODIGOFUNCCONTR"))
    selects.push_back(select(ev, competDe(ev), " AND ESD.CODIGOFUNCCONTR = " + IntToStr(contrato_), regra));
  selects.push_back(select("S-2230", "EST.DATA", " AND ESD.CODIGOFUNCCONTR = " + Aspas(IntToStr(contrato_)),
                           " AND EST.STATUS IN " + TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados())));
  std::string sql;
  for (const std::string& s : selects) sql += (sql.empty() ? "" : " UNION ") + s;
  auto ds = ExecutarSQL(sql);
  std::vector<std::string> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string evento = Trim(ds->FieldByName("EVENTO")->AsString());
    if (EhEventoPeriodico(evento) &&
        !(DateOf(EndOfTheMonth(ds->FieldByName("COMPET")->AsDateTime())) >
          DateOf(EndOfTheMonth(ds->FieldByName("DATATRANSF")->AsDateTime()))))
      continue;
    const std::string codigo = ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsString();
    if (std::find(codigos.begin(), codigos.end(), codigo) == codigos.end()) codigos.push_back(codigo);
  }
  if (codigos.empty()) return;
  throw EnParam(
      "CodigoFuncContr",
      "Não será possível excluir o funcionário pois existem transações Processadas/Enviadas ao eSocial. É "
      "necessário excluir as mesmas e processá-las antes de efetuar a exclusão do funcionário. Relação de "
      "Transações: \r\n" +
      StrArrayToStr(codigos, ", "));
}

bool TnMoxExcluirFuncESocial::PerguntarCadastroPreliminar(bool& manterPreliminar) const {
  manterPreliminar = false;
  const std::string cpf = PegarCPF(empresa_, contrato_);
  const std::string matricula =
      TnMoxeSocialGravarEventoS2190::TratarMatricula(empresa_, PegarMatriculaeSocial(empresa_, contrato_, cpf));
  const int contrato = TnMoxeSocialGravarEventoS2190::TratarContrato(empresa_, contrato_);
  auto ds = TnMoxeSocialGravarEventoS2190::PegarDataSetTransacaoS2190Enviado(empresa_, cpf, matricula, contrato);
  if (ds->IsEmpty()) return false;
  std::string msg = "Funcionário a ser excluído possui transação S-2190 Processada/Enviada ao eSocial. \r\n"
                    "Relação de Transações: \r\n" +
                    Codigos(*ds, ",") + "\r\n";
  const int ativa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  if (EhLeiauteSimplicado01_00_00_NT_06_2022(ativa)) {
    msg += "Este processo gerará o evento de exclusão da admissão completa e do registro preliminar no eSocial.";
    if (nMessageDlg(msg, mtConfirmation, {"Confirmar", "Cancelar"}, 1, 1) != 0) throw EAbort();
    return true;
  }
  msg += "Deseja excluir cadastro preliminar?";
  if (nMessageDlg(msg, mtConfirmation, {"Sim", "Não"}, 1, 1) == 0) return true;
  manterPreliminar = true;
  return false;
}

std::vector<std::string> TnMoxExcluirFuncESocial::RetirarPendentes() const {
  auto local =
      ExecutarSQL("SELECT MIN(DATATRANSF) FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                  VarArrayOf({empresa_, contrato_}));
  const std::string cpf = PegarCPF(empresa_, contrato_);
  const std::string naoEnviados = TneSocialStatusTransacaoEnum::ValorParaSQL(
      {S::nstAgendada, S::nstSobDemanda, S::nstRejeitada, S::nstPendenteCadastros});
  std::vector<std::string> selects;
  if (!local->Fields(0)->IsNull() && !cpf.empty()) {
    const std::string inicio =
        ValorParaSQL(Variant::FromDate(StartOfTheMonth(DateOf(local->Fields(0)->AsDateTime()))));
    for (const char* ev : {"S-1200", "S-1210"})
      selects.push_back(
          std::string("SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO, D.COMPET FROM ESOCIALTRANSACAO T "
                      "JOIN ") +
          PegarTabelaeSocialDados(ev) +
          " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
          "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = " +
          IntToStr(empresa_) + " AND T.EVENTO = '" + ev + "' AND D.CPFFUNC = " + Aspas(cpf) +
          " AND D.COMPET >= " + inicio + " AND T.STATUS IN " + naoEnviados);
  }
  for (const char* ev : {"S-2200", "S-2300"})
    selects.push_back(std::string("SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO, T.DATA FROM ESOCIALTRANSACAO T "
                                  "JOIN ") +
                      PegarTabelaeSocialDados(ev) +
                      " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                      "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = " +
                      IntToStr(empresa_) + " AND T.EVENTO = '" + ev +
                      "' AND D.CODIGOFUNCCONTR = " + IntToStr(contrato_) + " AND T.STATUS IN " + naoEnviados);
  std::string sql;
  for (const std::string& x : selects) sql += (sql.empty() ? "" : " UNION ") + x;
  auto ds = ExecutarSQL(sql + " ORDER BY 1");
  std::vector<std::int64_t> codigos;
  std::vector<TDateTime> competencias;  // of the remunerations and payments withdrawn
  std::string lista;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string evento = Trim(ds->Fields(1)->AsString());
    codigos.push_back(ds->Fields(0)->AsLargeInt());
    lista += (lista.empty() ? "" : ", ") + ds->Fields(0)->AsString() + " (" + evento + ")";
    if ((evento == "S-1200" || evento == "S-1210") && !ds->Fields(2)->IsNull()) {
      const TDateTime c = DateOf(StartOfTheMonth(ds->Fields(2)->AsDateTime()));
      if (std::find(competencias.begin(), competencias.end(), c) == competencias.end())
        competencias.push_back(c);
    }
  }
  if (codigos.empty()) return {};
  for (std::int64_t c : codigos)
    ExecutarSQLDireto(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND "
        "CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf({static_cast<int>(S::nstExcluidaNaoProcessada), empresa_, static_cast<long long>(c)}));
  // The worker's other contracts: their part of the withdrawn events is
  // generated again.
  for (TDateTime compet : competencias) {
    auto periodos = ExecutarSQL(
        "SELECT FPC.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO FROM FUNCPERCALCULO FPC JOIN FUNCCONTRATO FC ON "
        "FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR JOIN FUNCPESSOA "
        "FP ON "
        "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = "
        "FPC.CODIGOEMPRESA "
        "AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE FPC.CODIGOEMPRESA = :E AND FP.CPFFUNC = :CPF "
        "AND "
        "PC.COMPET = :C AND FPC.CODIGOFUNCCONTR <> :K",
        VarArrayOf({empresa_, cpf, Variant::FromDate(compet), contrato_}));
    for (periodos->First(); !periodos->Eof(); periodos->Next()) {
      TnMoxeSocialGravarEventoS1200::AtualizarFuncPerCalculoEnviadaEsocial(
          empresa_, periodos->Fields(0)->AsInteger(), periodos->Fields(1)->AsInteger());
      TnMoxeSocialGravarEventoS1210::AtualizarFuncPerCalculoEnviadaEsocial(
          empresa_, periodos->Fields(0)->AsInteger(), periodos->Fields(1)->AsInteger());
    }
  }
  return {std::to_string(codigos.size()) +
          " transação(ões) do eSocial ainda não enviada(s) retirada(s) com o contrato (situação Excluída Não "
          "Processada), que depois de enviadas nada poderia excluir: " +
          lista + "."};
}

std::vector<std::string> TnMoxExcluirFuncESocial::ExcluirS1200S1210() const {
  // From the month of the contract's first location on (a mid-month
  // admission's month too): the competences of its payrolls and those of
  // the worker's processed remunerations and payments (an S-1210 is of the
  // month it paid in, not of the payroll's competence).
  auto local =
      ExecutarSQL("SELECT MIN(DATATRANSF) FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                  VarArrayOf({empresa_, contrato_}));
  if (local->Fields(0)->IsNull()) return {};
  const Variant inicio = Variant::FromDate(StartOfTheMonth(DateOf(local->Fields(0)->AsDateTime())));
  const std::string cpf = PegarCPF(empresa_, contrato_);
  const std::string processados = TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados());
  auto ds = ExecutarSQL(
      "SELECT PC.COMPET, CASE WHEN PC.CODIGOTIPOCALC = 21 THEN 2 ELSE 1 END AS INDAPURACAO FROM "
      "PERIODOCALCULO PC "
      "JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = "
      "PC.CODIGOPERCALCULO WHERE PC.CODIGOEMPRESA = :E AND FPC.CODIGOFUNCCONTR = :C AND PC.COMPET >= :I "
      "UNION SELECT D.COMPET, COALESCE(D.INDAPURACAO, 1) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = :E2 AND T.EVENTO = 'S-1200' AND D.CPFFUNC = :CPF AND D.COMPET >= :I2 AND T.STATUS "
      "IN " +
          processados +
          " UNION SELECT D.COMPET, 1 FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = "
          "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = "
          ":E3 AND "
          "T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF2 AND D.COMPET >= :I3 AND T.STATUS IN " +
          processados + " ORDER BY 1 DESC, 2",
      VarArrayOf({empresa_, contrato_, inicio, empresa_, cpf, inicio, empresa_, cpf, inicio}));
  if (ds->IsEmpty()) return {};
  const std::string condicao = " AND CPFFUNC = " + Aspas(cpf) + " AND COMPET >= " + ValorParaSQL(inicio);
  std::vector<std::pair<TDateTime, int>> periodos;  // (competence, apuração)
  for (ds->First(); !ds->Eof(); ds->Next())
    periodos.emplace_back(DateOf(ds->Fields(0)->AsDateTime()), ds->Fields(1)->AsInteger());
  // Whether the period holds a processed event of the worker to exclude.
  auto aExcluir = [&](TDateTime compet, int ind) {
    auto n = ExecutarSQL(
        "SELECT COUNT(*) FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALDADOSS1200 A ON A.CODIGOEMPRESA = "
        "T.CODIGOEMPRESA "
        "AND A.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS1210 B ON "
        "B.CODIGOEMPRESA "
        "= T.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = "
        ":E AND "
        "T.STATUS IN " +
            processados +
            " AND ((T.EVENTO = 'S-1200' AND A.CPFFUNC = :CPF AND A.COMPET = :C AND COALESCE(A.INDAPURACAO, "
            "1) = "
            ":I) OR (T.EVENTO = 'S-1210' AND :I2 = 1 AND B.CPFFUNC = :CPF2 AND B.COMPET = :C2))",
        VarArrayOf({empresa_, cpf, Variant::FromDate(compet), ind, ind, cpf, Variant::FromDate(compet)}));
    return n->Fields(0)->AsInteger() > 0;
  };
  std::vector<std::string> mensagens;
  // Rows of one competence share one pair of generators.
  std::unique_ptr<TnMoxeSocialGravarEventoS1200> s1200;
  std::unique_ptr<TnMoxeSocialGravarEventoS1210> s1210;
  for (std::size_t i = 0; i < periodos.size(); ++i) {
    const auto [compet, ind] = periodos[i];
    // A period eSocial holds closed: reopened first, closed again after.
    std::int64_t fechado = 0;
    if (aExcluir(compet, ind))
      if (const std::int64_t vigente =
              TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa_, compet, ind);
          vigente != 0) {
        auto st = ExecutarSQL(
            "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
            VarArrayOf({empresa_, static_cast<long long>(vigente)}));
        for (S p : StatusProcessados())
          if (!st->IsEmpty() && st->Fields(0)->AsInteger() == static_cast<int>(p)) fechado = vigente;
      }
    const std::string periodo = FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet);
    if (fechado != 0) {
      const std::int64_t s1298 = TnMoxeSocialGravarEventoS1298::GravarEventoS1298(
          empresa_, compet, TneSocialTipoOperacao::ntoInclusao, ind);
      mensagens.push_back("Período " + periodo + " fechado pela transação " + std::to_string(fechado) +
                          " (S-1299 processado): gerada a reabertura S-1298 (transação " +
                          std::to_string(s1298) + ") antes das exclusões (S-3000).");
    }
    if (!s1200) {
      s1200 = std::make_unique<TnMoxeSocialGravarEventoS1200>(IntToStr(empresa_), compet, 0, true);
      s1210 = std::make_unique<TnMoxeSocialGravarEventoS1210>(IntToStr(empresa_), compet, 0, true);
    }
    s1200->GerarExclusaoS1200Processado(empresa_, compet, condicao, ind);
    // A payment is of the monthly apuração of the month it paid in.
    if (ind != 2) s1210->GerarExclusaoS1210Processado(empresa_, compet, condicao);
    if (fechado != 0) {
      auto d = ExecutarSQL(
          "SELECT INDEXCAPURS1250, TRANSDCTFWEB FROM ESOCIALDADOSS1299 WHERE CODIGOEMPRESA = :E AND "
          "CODIGOESOCIALTRANSACAO = :C",
          VarArrayOf({empresa_, static_cast<long long>(fechado)}));
      auto sim = [&](int i) { return !d->IsEmpty() && Trim(d->Fields(i)->AsString()) == "S" ? 1 : 0; };
      const std::int64_t s1299 = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(
          empresa_, compet, TneSocialTipoOperacao::ntoInclusao, ind, sim(0), sim(1));
      mensagens.push_back("Período " + periodo + ": gerado o novo fechamento S-1299 (transação " +
                          std::to_string(s1299) + ") depois das exclusões.");
    }
    if (i + 1 < periodos.size() && periodos[i + 1].first == compet) continue;
    s1200.reset();
    s1210.reset();
  }
  return mensagens;
}

void TnMoxExcluirFuncESocial::TratarS2190(bool excluirS2190) const {
  if (!excluirS2190) return;
  const std::string cpf = PegarCPF(empresa_, contrato_);
  const std::string matricula =
      TnMoxeSocialGravarEventoS2190::TratarMatricula(empresa_, PegarMatriculaeSocial(empresa_, contrato_, cpf));
  const int contrato = TnMoxeSocialGravarEventoS2190::TratarContrato(empresa_, contrato_);
  auto ds = TnMoxeSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(empresa_, cpf, matricula, contrato);
  if (!ds->IsEmpty()) TnMoxeSocialControleEventoS3000::PrepararEventoS3000Manualmente(*ds);
}

void TnMoxExcluirFuncESocial::ExcluirS2200() const {
  if (!TnMoxeSocialGravarEventoS2200::JaExisteTransacaoS2200Processada(empresa_, contrato_)) return;
  ExcluirTransacaoeSocial(empresa_, "FUNCCONTRATO",
                          "Exclusão Manual do evento S-2200 pelo processo de exclusão de funcionário", "S-2200",
                          TnMoxeSocialGravarEventoS2200::PegarTransacaoS2200(empresa_, contrato_, 0));
}

void TnMoxExcluirFuncESocial::ExcluirS2300() const {
  if (!TnMoxeSocialGravarEventoS2300::JaExisteTransacaoS2300Processada(empresa_, contrato_)) return;
  ExcluirTransacaoeSocial(empresa_, "FUNCCONTRATO",
                          "Exclusão Manual do evento S-2300 pelo processo de exclusão de funcionário", "S-2300",
                          TnMoxeSocialGravarEventoS2300::PegarTransacaoS2300(empresa_, contrato_));
}

}  // namespace staffdesk
