#include "staffdesk/contractutil/nMoxExcluirFuncESocial.h"

#include <algorithm>
#include <map>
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
#include "platform/ledger/eSocialGravacao.h"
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

void TnMoxExcluirFuncESocial::Preparar(bool excluirS2190) {
  cpf_ = PegarCPF(empresa_, contrato_);
  matricula_ = TnMoxeSocialGravarEventoS2190::TratarMatricula(
      empresa_, PegarMatriculaeSocial(empresa_, contrato_, cpf_));
  auto local =
      ExecutarSQL("SELECT MIN(DATATRANSF) FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                  VarArrayOf({empresa_, contrato_}));
  inicio_ = local->Fields(0)->IsNull() ? 0 : DateOf(StartOfTheMonth(local->Fields(0)->AsDateTime()));
  s2200_ = TnMoxeSocialGravarEventoS2200::JaExisteTransacaoS2200Processada(empresa_, contrato_)
               ? TnMoxeSocialGravarEventoS2200::PegarTransacaoS2200(empresa_, contrato_, 0)
               : 0;
  s2300_ = TnMoxeSocialGravarEventoS2300::JaExisteTransacaoS2300Processada(empresa_, contrato_)
               ? TnMoxeSocialGravarEventoS2300::PegarTransacaoS2300(empresa_, contrato_)
               : 0;
  s2190_.reset();
  if (excluirS2190) {
    std::shared_ptr<TnClientDataSet> ds = TnMoxeSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(
        empresa_, cpf_, matricula_, TnMoxeSocialGravarEventoS2190::TratarContrato(empresa_, contrato_));
    if (!ds->IsEmpty()) s2190_ = std::move(ds);
  }
}

std::vector<std::string> TnMoxExcluirFuncESocial::RetirarPendentes() const {
  const std::string naoEnviados = TneSocialStatusTransacaoEnum::ValorParaSQL(
      {S::nstAgendada, S::nstSobDemanda, S::nstRejeitada, S::nstPendenteCadastros});
  std::string sql;
  for (const char* ev : {"S-2200", "S-2300"})
    sql += std::string(sql.empty() ? "" : " UNION ") +
           "SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO FROM ESOCIALTRANSACAO T JOIN " +
           PegarTabelaeSocialDados(ev) +
           " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
           "WHERE "
           "T.CODIGOEMPRESA = " +
           IntToStr(empresa_) + " AND T.EVENTO = '" + ev +
           "' AND D.CODIGOFUNCCONTR = " + IntToStr(contrato_) + " AND T.STATUS IN " + naoEnviados;
  auto ds = ExecutarSQL(sql + " ORDER BY 1");
  std::string lista;
  int n = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ExecutarSQLDireto(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf({static_cast<int>(S::nstExcluidaNaoProcessada), empresa_,
                    static_cast<long long>(ds->Fields(0)->AsLargeInt())}));
    lista += (lista.empty() ? "" : ", ") + ds->Fields(0)->AsString() + " (" +
             Trim(ds->Fields(1)->AsString()) + ")";
    ++n;
  }
  if (n == 0) return {};
  return {std::to_string(n) +
          " transação(ões) do eSocial ainda não enviada(s) retirada(s) com o contrato (situação Excluída Não "
          "Processada), que depois de enviadas nada poderia excluir: " +
          lista + "."};
}

namespace {

// A worker's event of a period as AcertarS1200S1210 treats it.
struct TEventoPeriodo {
  std::string Evento;  // "S-1200" or "S-1210"
  TDateTime Compet;
  int Ind;  // the S-1200's apuração; 1 for the S-1210
  TnEventoTrabalhadorAtual Atual;
  bool Recebido;  // eSocial holds a processed one of its key
  std::string Periodo() const { return FormatDateTime(Ind == 2 ? "yyyy" : "mm/yyyy", Compet); }
};

bool Processado(TneSocialStatusTransacao s) {
  return s == S::nstProcessado || s == S::nstProcessadoAdvertencia;
}

bool Aguardando(TneSocialStatusTransacao s) {
  return s == S::nstEmLote || s == S::nstAgendadaFalhaComunicacao || s == S::nstErroDesconhecidoServidor;
}

std::int64_t Codigo(const std::string& sql, const Variant& valores) {
  auto ds = ExecutarSQL(sql, valores);
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

// The order eSocial takes them in: first what changes what it holds, a
// payment before the remuneration it pays (the rectified or excluded
// payment no longer names a demonstrative that goes), monthly periods
// latest first, the annual ones after; then what it never received, a
// remuneration before its payments, the annual periods first.
bool AntesNoEnvio(const TEventoPeriodo& a, const TEventoPeriodo& b) {
  if (a.Recebido != b.Recebido) return a.Recebido;
  const bool pa = a.Evento == "S-1210", pb = b.Evento == "S-1210";
  if (a.Recebido) {
    if (a.Ind != b.Ind) return a.Ind < b.Ind;
    if (a.Compet != b.Compet) return a.Compet > b.Compet;
    return pa && !pb;
  }
  if (a.Ind != b.Ind) return a.Ind > b.Ind;
  if (a.Compet != b.Compet) return a.Compet < b.Compet;
  return !pa && pb;
}

// The closing in force of a period as the changes found it.
struct TFechamentoPeriodo {
  std::int64_t Codigo = 0;
  bool Reaberto = false;
  int Indicadores[2] = {0, 0};  // INDEXCAPURS1250, TRANSDCTFWEB
};

}  // namespace

std::vector<std::string> TnMoxExcluirFuncESocial::AcertarS1200S1210() const {
  if (cpf_.empty() || inicio_ == 0) return {};
  const std::string descartados = TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados());
  const std::string processados = TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados());
  const std::string naoEnviados = TneSocialStatusTransacaoEnum::ValorParaSQL(
      {S::nstAgendada, S::nstSobDemanda, S::nstRejeitada, S::nstPendenteCadastros});
  // The worker's keys that count from the contract's first month.
  auto ds = ExecutarSQL(
      "SELECT DISTINCT D.COMPET, COALESCE(D.INDAPURACAO, 1), 1 FROM ESOCIALTRANSACAO T JOIN "
      "ESOCIALDADOSS1200 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1200' AND D.CPFFUNC = :CPF AND D.COMPET >= :I AND T.STATUS NOT "
      "IN " +
          descartados +
          " UNION SELECT DISTINCT D.COMPET, 1, 0 FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
          "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
          "T.CODIGOEMPRESA = :E2 AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF2 AND D.COMPET >= :I2 AND "
          "T.STATUS NOT "
          "IN " +
          descartados,
      VarArrayOf({empresa_, cpf_, Variant::FromDate(inicio_), empresa_, cpf_, Variant::FromDate(inicio_)}));
  // The query of a key's transactions (placeholders :E :EV :CPF :C).
  auto doPeriodo = [&](const TEventoPeriodo& e) {
    return " FROM ESOCIALTRANSACAO T JOIN " + PegarTabelaeSocialDados(e.Evento) +
           " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
           "WHERE "
           "T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND D.CPFFUNC = :CPF AND D.COMPET = :C" +
           (e.Evento == "S-1200" ? " AND COALESCE(D.INDAPURACAO, 1) = " + IntToStr(e.Ind) : std::string());
  };
  auto chaves = [&](const TEventoPeriodo& e) {
    return VarArrayOf({empresa_, e.Evento, cpf_, Variant::FromDate(e.Compet)});
  };
  // The last processed receipt of the key (0: none).
  auto recibo = [&](const TEventoPeriodo& e) {
    return Codigo("SELECT MAX(T.CODIGOESOCIALTRANSACAO)" + doPeriodo(e) + " AND T.STATUS IN " + processados +
                      " AND T.RECIBO IS NOT NULL",
                  chaves(e));
  };
  std::vector<TEventoPeriodo> eventos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TEventoPeriodo e{ds->Fields(2)->AsInteger() == 1 ? "S-1200" : "S-1210",
                     DateOf(StartOfTheMonth(ds->Fields(0)->AsDateTime())),
                     ds->Fields(1)->AsInteger(),
                     {},
                     false};
    e.Atual = ConferirEventoTrabalhador(empresa_, e.Evento, cpf_, e.Compet, e.Evento == "S-1200" ? e.Ind : 0);
    if (!e.Atual.Muda) continue;
    if (Aguardando(e.Atual.Status))
      throw Exception("O evento " + e.Evento + " do CPF " + cpf_ + " de " + e.Periodo() + " (transação " +
                      std::to_string(e.Atual.Vigente) +
                      ") foi enviado ao eSocial e aguarda o retorno. Processe o retorno antes de excluir o "
                      "contrato. Nada foi excluído.");
    e.Recebido = recibo(e) != 0;
    eventos.push_back(e);
  }
  std::stable_sort(eventos.begin(), eventos.end(), AntesNoEnvio);
  // Each period's closing: taken at its first change, closed again after its last.
  std::map<std::pair<TDateTime, int>, std::size_t> ultimo;
  for (std::size_t i = 0; i < eventos.size(); ++i) ultimo[{eventos[i].Compet, eventos[i].Ind}] = i;
  std::map<std::pair<TDateTime, int>, TFechamentoPeriodo> fechamentos;
  std::vector<std::string> mensagens;
  const std::string contrato = IntToStr(empresa_) + "/" + IntToStr(contrato_);
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    const TEventoPeriodo& e = eventos[i];
    const std::pair<TDateTime, int> chave{e.Compet, e.Ind};
    const std::string periodo = e.Periodo();
    if (!fechamentos.count(chave)) {
      // reopened first when eSocial holds it, replaced after the changes when never sent
      TFechamentoPeriodo& f = fechamentos[chave];
      f.Codigo = TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa_, e.Compet, e.Ind);
      if (f.Codigo != 0) {
        auto d = ExecutarSQL(
            "SELECT T.STATUS, D.INDEXCAPURS1250, D.TRANSDCTFWEB FROM ESOCIALTRANSACAO T JOIN "
            "ESOCIALDADOSS1299 D ON "
            "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
            "T.CODIGOEMPRESA = :E AND T.CODIGOESOCIALTRANSACAO = :C",
            VarArrayOf({empresa_, static_cast<long long>(f.Codigo)}));
        const auto situacao = static_cast<TneSocialStatusTransacao>(d->Fields(0)->AsInteger());
        for (int k = 0; k < 2; ++k) f.Indicadores[k] = Trim(d->Fields(k + 1)->AsString()) == "S" ? 1 : 0;
        if (Aguardando(situacao))
          throw Exception(
              "O fechamento S-1299 do período " + periodo + " (transação " + std::to_string(f.Codigo) +
              ") foi enviado ao eSocial e aguarda o retorno: os eventos do CPF " + cpf_ +
              " desse período não podem ser acertados agora. Processe o retorno do fechamento antes "
              "de excluir o contrato. Nada foi excluído.");
        f.Reaberto = Processado(situacao);
        if (f.Reaberto) {
          const std::int64_t s1298 = TnMoxeSocialGravarEventoS1298::GravarEventoS1298(
              empresa_, e.Compet, TneSocialTipoOperacao::ntoInclusao, e.Ind);
          mensagens.push_back("Período " + periodo + " fechado pela transação " + std::to_string(f.Codigo) +
                              " (S-1299 processado): gerada a reabertura S-1298 (transação " +
                              std::to_string(s1298) + ") antes dos acertos do CPF " + cpf_ + ".");
        } else {
          ExecutarSQLDireto(
              "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = "
              ":C",
              VarArrayOf({static_cast<int>(S::nstSubstituida), empresa_, static_cast<long long>(f.Codigo)}));
        }
      }
    }
    const bool remuneracao = e.Evento == "S-1200";
    const std::string nome = e.Evento + " do CPF " + cpf_ + " de " + periodo;
    if (!e.Atual.Vazio) {
      std::int64_t substituida = 0;
      const std::int64_t nova = GravarNovamenteEventoTrabalhador(empresa_, e.Evento, cpf_, e.Compet,
                                                                 remuneracao ? e.Ind : 0, substituida);
      if (nova != 0)
        mensagens.push_back(nome + ": a transação " + std::to_string(e.Atual.Vigente) +
                            (substituida != 0
                                 ? ", ainda não enviada, foi substituída pela transação " +
                                       std::to_string(nova) + ", gerada de novo"
                                 : ", processada, foi retificada pela transação " + std::to_string(nova)) +
                            " sem os demonstrativos do contrato " + contrato +
                            " (declara o que a folha tem dos outros contratos do CPF).");
    } else {
      // Nothing left to declare: the receipt eSocial holds excluded, what
      // was never sent withdrawn.
      auto pendentes = ExecutarSQL("SELECT T.CODIGOESOCIALTRANSACAO" + doPeriodo(e) + " AND T.STATUS IN " +
                                       naoEnviados + " ORDER BY 1",
                                   chaves(e));
      std::string retiradas;
      for (pendentes->First(); !pendentes->Eof(); pendentes->Next()) {
        ExecutarSQLDireto(
            "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = "
            ":C",
            VarArrayOf({static_cast<int>(S::nstExcluidaNaoProcessada), empresa_,
                        static_cast<long long>(pendentes->Fields(0)->AsLargeInt())}));
        retiradas += (retiradas.empty() ? "" : ", ") + pendentes->Fields(0)->AsString();
      }
      const std::int64_t processada = e.Recebido ? recibo(e) : 0;
      std::int64_t s3000 = 0;
      if (processada != 0) {
        // the competence's generators, as every exclusion of the deletion asks them
        const std::string condicao =
            " AND CPFFUNC = " + Aspas(cpf_) + " AND COMPET = " + ValorParaSQL(Variant::FromDate(e.Compet));
        if (remuneracao)
          TnMoxeSocialGravarEventoS1200(IntToStr(empresa_), e.Compet, 0, true)
              .GerarExclusaoS1200Processado(empresa_, e.Compet, condicao, e.Ind);
        else
          TnMoxeSocialGravarEventoS1210(IntToStr(empresa_), e.Compet, 0, true)
              .GerarExclusaoS1210Processado(empresa_, e.Compet, condicao);
        s3000 = Codigo(
            "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS3000 D ON "
            "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
            "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-3000' AND D.CODIGOESOCIALTRANSACAOEXC = :C AND T.STATUS "
            "NOT "
            "IN " +
                descartados,
            VarArrayOf({empresa_, static_cast<long long>(processada)}));
      }
      std::string m = nome + ": só declarava o contrato " + contrato;
      if (s3000 != 0)
        m += "; a transação " + std::to_string(processada) +
             ", processada, foi excluída (S-3000, transação " + std::to_string(s3000) + ")";
      if (!retiradas.empty())
        m += std::string(s3000 != 0 ? " e" : ";") + " a(s) transação(ões) " + retiradas +
             ", ainda não enviada(s), retirada(s) (situação Excluída Não Processada)";
      mensagens.push_back(m + ".");
    }
    const TFechamentoPeriodo& f = fechamentos[chave];
    if (ultimo[chave] != i || f.Codigo == 0) continue;
    // Nothing left declared while other contracts are in force: no month
    // without movement, it stays open awaiting its calculation.
    if (e.Ind == 1)
      if (const std::string recusa = TnMoxeSocialGravarEventoS1299::RecusaSemMovimento(empresa_, e.Compet, {contrato_});
          !recusa.empty()) {
        mensagens.push_back("Período " + periodo + ": " +
                            (f.Reaberto ? std::string("deixado aberto no eSocial depois dos acertos")
                                        : "o fechamento ainda não enviado (transação " + std::to_string(f.Codigo) +
                                              ") foi retirado, e o período fica aberto") +
                            ", à espera do cálculo da competência. " + recusa);
        continue;
      }
    const std::int64_t s1299 = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(
        empresa_, e.Compet, TneSocialTipoOperacao::ntoInclusao, e.Ind, f.Indicadores[0], f.Indicadores[1]);
    mensagens.push_back("Período " + periodo + ": gerado o novo fechamento S-1299 (transação " +
                        std::to_string(s1299) + ") depois dos acertos, com o que resta no período" +
                        (f.Reaberto ? std::string(".")
                                    : ", no lugar do fechamento ainda não enviado (transação " +
                                          std::to_string(f.Codigo) + ")."));
  }
  return mensagens;
}

void TnMoxExcluirFuncESocial::TratarS2190() const {
  if (s2190_) TnMoxeSocialControleEventoS3000::PrepararEventoS3000Manualmente(*s2190_, contrato_, cpf_);
}

void TnMoxExcluirFuncESocial::ExcluirS2200() const {
  if (s2200_ == 0) return;
  ExcluirTransacaoeSocial(empresa_, "FUNCCONTRATO",
                          "Exclusão Manual do evento S-2200 pelo processo de exclusão de funcionário",
                          "S-2200", s2200_, contrato_, cpf_);
}

void TnMoxExcluirFuncESocial::ExcluirS2300() const {
  if (s2300_ == 0) return;
  ExcluirTransacaoeSocial(empresa_, "FUNCCONTRATO",
                          "Exclusão Manual do evento S-2300 pelo processo de exclusão de funcionário",
                          "S-2300", s2300_, contrato_, cpf_);
}

}  // namespace staffdesk
