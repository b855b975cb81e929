// The eSocial events made from results a calculation changed or took away:
// after each calculation, every event of the changed sources (remunerations,
// payments of their demonstratives in any month, terminations), processed by
// eSocial or still to be sent, that no longer says what the payroll says is
// named with the generation that mends it. Nothing is recorded here: the
// generations write the rectification, the replacement or the exclusion.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/payroll-records/TiposFolha.h"

namespace staffdesk {

namespace {

using S = pl::TneSocialStatusTransacao;

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
std::string Mes(pl::TDateTime d) { return pl::FormatDateTime("mm/yyyy", d); }

bool Processado(S s) { return s == S::nstProcessado || s == S::nstProcessadoAdvertencia; }
bool Aguardando(S s) {
  return s == S::nstEmLote || s == S::nstAgendadaFalhaComunicacao || s == S::nstErroDesconhecidoServidor;
}
std::string Situacao(S s) {
  if (Processado(s)) return "processado pelo eSocial";
  if (Aguardando(s)) return "enviado ao eSocial e aguardando o retorno";
  if (s == S::nstRejeitada) return "recusado pelo eSocial";
  return "ainda não enviado";
}

// The 13th salary's kinds: their pay is declared in the year's S-1200.
bool Anual(int tipoCalc) {
  return tipoCalc == tncfDecTerSal || tipoCalc == tncfDecTerAdiant || tipoCalc == 11;
}

// What one worker's changed sources reach, per company (his contracts' together:
// the S-1200 and S-1210 are the CPF's).
struct TTrabalhador {
  int Contrato = 0;                                      // the first of his contracts named
  std::set<std::pair<pl::TDateTime, int>> Remuneracoes;  // S-1200: competence, apuração
  std::set<std::string> PerRefs;                         // demonstratives' perRef ("yyyy-mm", "yyyy")
  std::set<pl::TDateTime> PagoAgora;                     // months the sources are paid in now
  pl::TDateTime Desde = 0, Ate = 0;                      // months an S-1210 of them may be of
  std::vector<std::string> Fontes;                       // DescreverFonte of each
};

void Incluir(TTrabalhador& t, pl::TDateTime mes) {
  mes = pl::StartOfTheMonth(mes);
  if (t.Desde == 0 || mes < t.Desde) t.Desde = mes;
  if (mes > t.Ate) t.Ate = mes;
}

// The months a source's results are paid in now.
std::vector<pl::TDateTime> MesesDePagamento(const TnFonteAlterada& f) {
  std::unique_ptr<pl::TnClientDataSet> ds;
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      ds = pl::ExecutarSQL(
          "SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "DATAINICIALFERIAS = :D AND SEQRECIBOFERIAS = :S",
          pl::VarArrayOf({f.Empresa, f.Contrato, Data(f.DataInicialFerias), f.SeqRecibo}));
      break;
    case TnTipoFonte::Rescisao:
      ds = pl::ExecutarSQL(
          "SELECT DATAPGTORESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "COMPLEMENTAR = :C",
          pl::VarArrayOf({f.Empresa, f.Contrato, f.Complementar}));
      break;
    case TnTipoFonte::Periodo:
      ds = pl::ExecutarSQL(
          "SELECT COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO PC ON "
          "PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE "
          "FP.CODIGOEMPRESA = :E AND FP.CODIGOFUNCCONTR = :F AND FP.CODIGOPERCALCULO = :P UNION ALL SELECT "
          "G.DATAPGTO FROM FUNCPERCALCULOPGTO G WHERE G.CODIGOEMPRESA = :E2 AND G.CODIGOFUNCCONTR = :F2 AND "
          "G.CODIGOPERCALCULO = :P2",
          pl::VarArrayOf({f.Empresa, f.Contrato, f.Periodo, f.Empresa, f.Contrato, f.Periodo}));
      break;
  }
  std::vector<pl::TDateTime> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Fields(0)->IsNull()) r.push_back(pl::StartOfTheMonth(ds->Fields(0)->AsDateTime()));
  return r;
}

// The company has worker events eSocial holds or will hold: nothing to
// compare otherwise.
bool TemEventosTrabalhador(int empresa) {
  auto ds = pl::ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO IN ('S-1200', 'S-1210', "
      "'S-2299', 'S-2399') AND STATUS NOT IN " +
          pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados()),
      pl::VarArrayOf({empresa}));
  return ds->Fields(0)->AsInteger() > 0;
}

// The worker's event of the key against the payroll as it is now; none
// when it cannot be built now (its generation says why when it runs).
pl::TnEventoTrabalhadorAtual Conferir(int empresa, const char* evento, const std::string& cpf,
                                      pl::TDateTime compet, int ind) {
  try {
    return pl::ConferirEventoTrabalhador(empresa, evento, cpf, compet, ind);
  } catch (const std::exception&) {
    return {};
  }
}

S StatusDe(int empresa, std::int64_t transacao) {
  auto ds = pl::ExecutarSQL(
      "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      pl::VarArrayOf({empresa, static_cast<long long>(transacao)}));
  return ds->IsEmpty() ? S::nstExcluida : static_cast<S>(ds->Fields(0)->AsInteger());
}

// Why a month with no payment of the worker in force would stay without
// one: his S-1210 of the month was withdrawn or excluded, or the month is
// closed. "" when neither (the month's generation has not run yet).
std::string PagamentoTirado(int empresa, const std::string& cpf, pl::TDateTime mes) {
  auto ds = pl::ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND D.COMPET = :C AND T.STATUS IN " +
          pl::TneSocialStatusTransacaoEnum::ValorParaSQL({S::nstExcluida, S::nstExcluidaNaoProcessada}) +
          " ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
      pl::VarArrayOf({empresa, cpf, Data(pl::StartOfTheMonth(mes))}));
  if (!ds->IsEmpty())
    return "o da transação " + ds->Fields(0)->AsString() +
           (static_cast<S>(ds->Fields(1)->AsInteger()) == S::nstExcluida ? " foi excluído pelo S-3000"
                                                                         : " foi retirado");
  const std::int64_t fechamento =
      pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, pl::StartOfTheMonth(mes), 1);
  if (fechamento != 0) return "o mês está fechado pelo S-1299 da transação " + std::to_string(fechamento);
  return {};
}

std::string Periodicos(int empresa, const std::string& compet, const char* evento) {
  return "TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=" + std::to_string(empresa) +
         " pCompet=" + compet + " pEventoInicialPeriodico=" + evento;
}

// The withdrawal screen runs on the company of its selection.
std::string Retirar(int empresa, std::int64_t transacao) {
  const std::string e = std::to_string(empresa);
  return "retire-o (TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=" + e + " pCodigoEmpresa=" + e +
         " pCodigoeSocialTransacao=" + std::to_string(transacao) + ")";
}

// The notice of a stale event: what it is, where it came from, the road.
void Nomear(pl::TnAviso& aviso, int empresa, int contrato, const std::string& evento, std::int64_t transacao,
            S status, const std::vector<std::string>& fontes, const std::string& estado,
            const std::string& road) {
  std::string de;
  for (const std::string& f : fontes) de += (de.empty() ? "" : "; ") + f;
  aviso.AddAviso("eSocial: " + evento + " (transação " + std::to_string(transacao) + ", " + Situacao(status) +
                     ") foi feito de resultados que o cálculo mudou (" + de + ") e " + estado + ". " + road,
                 empresa, contrato);
}

void ConferirTrabalhador(pl::TnAviso& aviso, int empresa, int contrato, const std::string& cpf,
                         const TTrabalhador& t) {
  // the remunerations
  for (const auto& [compet, ind] : t.Remuneracoes) {
    const pl::TnEventoTrabalhadorAtual a = Conferir(empresa, "S-1200", cpf, compet, ind);
    if (a.Vigente == 0 || !a.Muda) continue;
    const std::string periodo = pl::FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet);
    const std::string nome = "o S-1200 do CPF " + cpf + " de " + periodo;
    std::string road;
    if (a.Vazio)
      road = Processado(a.Status)   ? "Exclua-o no eSocial (S-3000)."
             : Aguardando(a.Status) ? "Processe o retorno dele antes."
                                    : "Para não enviá-lo, " + Retirar(empresa, a.Vigente) + ".";
    else
      road = std::string(Aguardando(a.Status) ? "Processe o retorno dele e gere" : "Gere") + " o S-1200 de " +
             periodo + " (" + Periodicos(empresa, Mes(compet), ind == 2 ? "12002" : "12001") + "), que o " +
             (Processado(a.Status) || Aguardando(a.Status) ? "retifica." : "substitui.");
    Nomear(aviso, empresa, contrato, nome, a.Vigente, a.Status, t.Fontes,
           a.Vazio ? "a folha não declara mais nada do trabalhador no período"
                   : "não diz mais o que a folha diz",
           road);
  }
  // the payments of their demonstratives, in any month, and those of the
  // months they are paid in now
  if (t.Desde == 0) return;
  std::set<pl::TDateTime> meses(t.PagoAgora.begin(), t.PagoAgora.end());
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT D.COMPET FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN ESOCIALXML X ON "
      "X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND D.COMPET BETWEEN :DI AND :DF "
      "AND "
      "T.STATUS NOT IN " +
          pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados()),
      pl::VarArrayOf({empresa, cpf, Data(t.Desde), Data(t.Ate)}));
  for (ds->First(); !ds->Eof(); ds->Next()) meses.insert(pl::StartOfTheMonth(ds->Fields(0)->AsDateTime()));
  std::set<pl::TDateTime> aGerar = t.PagoAgora;
  std::vector<std::tuple<pl::TDateTime, pl::TnEventoTrabalhadorAtual>> stale;
  for (pl::TDateTime mes : meses) {
    const pl::TnEventoTrabalhadorAtual a = Conferir(empresa, "S-1210", cpf, mes, 0);
    if (a.Vigente == 0 || !a.Muda) continue;
    // only a payment that names one of the sources' demonstratives, or of a
    // month they are paid in now
    bool deles = t.PagoAgora.count(mes) > 0;
    if (!deles) {
      auto x = pl::ExecutarSQL(
          "SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
          pl::VarArrayOf({empresa, static_cast<long long>(a.Vigente)}));
      const std::string xml = x->IsEmpty() || x->Fields(0)->IsNull()
                                  ? std::string()
                                  : pl::DescompactarXML(x->Fields(0)->AsString());
      for (const std::string& p : t.PerRefs)
        deles = deles || xml.find("<perRef>" + p + "</perRef>") != std::string::npos;
    }
    if (!deles) continue;
    aGerar.insert(mes);
    stale.emplace_back(mes, a);
  }
  // The months that pay the sources now where the worker has no payment in
  // force: one that had one withdrawn or excluded, or a month closed, would
  // never be declared again unless its generation runs.
  std::vector<std::pair<pl::TDateTime, std::string>> semPagamento;
  for (pl::TDateTime mes : t.PagoAgora) {
    if (Conferir(empresa, "S-1210", cpf, mes, 0).Vigente != 0) continue;
    const std::string antes = PagamentoTirado(empresa, cpf, mes);
    if (antes.empty()) continue;
    try {
      if (!pl::EventoTrabalhadorDeclara(empresa, "S-1210", cpf, mes, 0)) continue;
    } catch (const std::exception&) {
      continue;  // not built now: its generation says why
    }
    semPagamento.emplace_back(mes, antes);
  }
  // "Gere o S-1210 de 06/2025 (comando)", or of each month with its own
  // command: every one runs as printed.
  auto mesesAGerar = [&] {
    std::string meses, comandos;
    std::size_t i = 0;
    for (pl::TDateTime m : aGerar) {
      const char* junta = i == 0 ? "" : i + 1 == aGerar.size() ? " e " : ", ";
      meses += std::string(junta) + (i == 0 ? "" : "de ") + Mes(m);
      comandos += std::string(junta) + Mes(m) + " (" + Periodicos(empresa, Mes(m), "1210") + ")";
      ++i;
    }
    return "Gere o S-1210 de " + meses +
           (aGerar.size() > 1 ? ", um mês de cada vez, " + comandos
                              : " (" + Periodicos(empresa, Mes(*aGerar.begin()), "1210") + ")");
  };
  for (const auto& [mes, antes] : semPagamento) {
    std::string de;
    for (const std::string& f : t.Fontes) de += (de.empty() ? "" : "; ") + f;
    aviso.AddAviso("eSocial: o mês " + Mes(mes) + " paga agora ao CPF " + cpf +
                       " resultados que o cálculo mudou (" + de + "), e nenhum S-1210 dele de " + Mes(mes) +
                       " está em vigor (" + antes + "). " + mesesAGerar() +
                       ": a geração do mês declara o pagamento.",
                   empresa, contrato);
  }
  for (const auto& [mes, a] : stale) {
    const bool processado = Processado(a.Status) || Aguardando(a.Status);
    std::string gere = mesesAGerar();
    if (Aguardando(a.Status))
      gere = "Processe o retorno dele e gere" + gere.substr(std::string("Gere").size());
    std::string road = gere + ": a geração do mês em que o demonstrativo é pago agora " +
                       (processado ? "o retifica, ou o exclui (S-3000) quando o mês dele não paga mais nada."
                                   : "o substitui, ou o retira quando o mês dele não paga mais nada.");
    Nomear(aviso, empresa, contrato, "o S-1210 do CPF " + cpf + " de " + Mes(mes), a.Vigente, a.Status,
           t.Fontes,
           a.Vazio ? "o mês dele não paga mais nada ao trabalhador" : "não diz mais o que o mês paga", road);
  }
}

// A termination's event (S-2299, or S-2399) against the termination as it
// is now.
void ConferirDesligamento(pl::TnAviso& aviso, const TnFonteAlterada& f) {
  for (const char* evento : {"S-2299", "S-2399"}) {
    const std::int64_t vigente =
        std::string(evento) == "S-2299"
            ? pl::TnMoxeSocialGravarEventoS2299::PegarTransacaoS2299(f.Empresa, f.Contrato, f.Complementar)
            : pl::TnMoxeSocialGravarEventoS2399::PegarTransacaoS2399(f.Empresa, f.Contrato, f.Complementar);
    if (vigente == 0) continue;
    const S status = StatusDe(f.Empresa, vigente);
    auto r = pl::ExecutarSQL(
        "SELECT DATARESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPLEMENTAR = "
        ":C",
        pl::VarArrayOf({f.Empresa, f.Contrato, f.Complementar}));
    bool vazio = r->IsEmpty() || r->Fields(0)->IsNull(), muda = vazio;
    if (!vazio) {
      pl::TnTransacaoeSocial t;
      t.Empresa = f.Empresa;
      t.Evento = evento;
      t.Data = r->Fields(0)->AsDateTime();
      t.Dados = {{"CODIGOFUNCCONTR", f.Contrato}, {"COMPLEMENTAR", f.Complementar}};
      t.SeIgualA = vigente;
      try {
        muda = !pl::TransacaoeSocialSemMudanca(t);
      } catch (const std::exception&) {
        continue;  // not built now: its generation says why
      }
    }
    if (!muda) continue;
    const std::string nome = std::string("o ") + evento + " do contrato " + std::to_string(f.Empresa) + "/" +
                             std::to_string(f.Contrato);
    std::string road;
    if (vazio)
      road = Processado(status) ? "Nenhuma tela deste sistema grava a exclusão (S-3000) de um desligamento: "
                                  "exclua-o pelo portal do eSocial."
             : Aguardando(status) ? "Processe o retorno dele antes."
                                  : "Para não enviá-lo, " + Retirar(f.Empresa, vigente) + ".";
    else
      road = std::string(Aguardando(status) ? "Processe o retorno dele e gere" : "Gere") +
             " o desligamento de novo (TnMoxDPeSocialGerarEventosIniciais pCodigoEmpresa=" +
             std::to_string(f.Empresa) +
             " pTipoEvento=2 pEventoInicialNaoPeriodico=" + std::string(evento).substr(2) +
             " pCodigoFuncContr=" + std::to_string(f.Contrato) + "), que o " +
             (Processado(status) || Aguardando(status) ? "retifica." : "substitui.");
    Nomear(aviso, f.Empresa, f.Contrato, nome, vigente, status, {DescreverFonte(f)},
           vazio ? "a rescisão não existe mais" : "não diz mais o que a rescisão diz", road);
  }
}

void NomearEventoseSocial(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso) {
  std::map<int, bool> comEventos;
  // company, CPF -> what his sources reach
  std::map<std::pair<int, std::string>, TTrabalhador> trabalhadores;
  std::vector<const TnFonteAlterada*> desligamentos;
  for (const TnFonteAlterada& f : fontes) {
    auto [it, novo] = comEventos.try_emplace(f.Empresa, false);
    if (novo) it->second = TemEventosTrabalhador(f.Empresa);
    if (!it->second) continue;
    if (f.Tipo == TnTipoFonte::Rescisao) desligamentos.push_back(&f);
    const std::string cpf = pl::PegarCPF(f.Empresa, f.Contrato);
    if (cpf.empty()) continue;
    TTrabalhador& t = trabalhadores[{f.Empresa, cpf}];
    if (t.Contrato == 0) t.Contrato = f.Contrato;
    t.Fontes.push_back(DescreverFonte(f));
    const bool anual = Anual(f.TipoCalc);
    std::vector<pl::TDateTime> compets = f.Competencias;
    if (f.Competencia > 0) compets.push_back(f.Competencia);
    for (pl::TDateTime c : compets) {
      c = pl::StartOfTheMonth(c);
      if (anual) {
        const pl::TDateTime dezembro = pl::EncodeDate(pl::YearOf(c), 12, 1);
        t.Remuneracoes.insert({dezembro, 2});
        t.PerRefs.insert(pl::FormatDateTime("yyyy", c));
        Incluir(t, pl::EncodeDate(pl::YearOf(c), 1, 1));
        Incluir(t, pl::IncMonth(dezembro, 1));
      } else {
        t.Remuneracoes.insert({c, 1});
        t.PerRefs.insert(pl::FormatDateTime("yyyy-mm", c));
        Incluir(t, pl::IncMonth(c, -1));
        Incluir(t, pl::IncMonth(c, 3));
      }
    }
    for (pl::TDateTime m : MesesDePagamento(f)) {
      t.PagoAgora.insert(m);
      Incluir(t, m);
    }
  }
  for (const auto& [chave, t] : trabalhadores)
    ConferirTrabalhador(aviso, chave.first, t.Contrato, chave.second, t);
  for (const TnFonteAlterada* f : desligamentos) ConferirDesligamento(aviso, *f);
}

// Registered while the plug-in is loaded.
struct TRegistro {
  TRegistro() { RegistrarNomeadorArtefatos(kNomeadorEventoseSocial, NomearEventoseSocial); }
  ~TRegistro() { RemoverNomeadorArtefatos(kNomeadorEventoseSocial); }
} registro;

}  // namespace

}  // namespace staffdesk
