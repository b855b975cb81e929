#include "wagebase/payroll-records/ResultadosDesatualizados.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/RegistroLeituras.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/RescisoesDoTipoCalculo.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/payroll-records/TiposFolha.h"

namespace {

int Dia(pl::TDateTime d) { return d > 0 ? static_cast<int>(pl::DateOf(d)) : 0; }
pl::TDateTime Mes(pl::TDateTime d) { return d > 0 ? pl::DateOf(pl::StartOfTheMonth(d)) : 0; }
pl::Variant Data(pl::TDateTime d) { return d > 0 ? pl::Variant::FromDate(pl::DateOf(d)) : pl::Variant(); }
pl::TDateTime DataDe(const pl::TField& f) { return f.IsNull() ? 0 : pl::DateOf(f.AsDateTime()); }
std::string Dma(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }

// A field as the digests write it: the same value gives the same text on
// either database (numbers with four decimals, dates as days).
std::string Texto(const pl::TField& f) {
  if (f.IsNull()) return "~";
  switch (f.DataType()) {
    case pl::ftFloat:
    case pl::ftCurrency:
    case pl::ftBCD:
    case pl::ftFMTBcd:
    case pl::ftExtended:
    case pl::ftSingle: {
      char b[64];
      std::snprintf(b, sizeof b, "%.4f", f.AsFloat());
      return b;
    }
    case pl::ftDate:
    case pl::ftDateTime:
    case pl::ftTimeStamp:
      return std::to_string(Dia(f.AsDateTime()));
    case pl::ftSmallint:
    case pl::ftInteger:
    case pl::ftWord:
    case pl::ftLargeint:
    case pl::ftAutoInc:
    case pl::ftShortint:
    case pl::ftByte:
    case pl::ftLongWord:
      return std::to_string(f.AsLargeInt());
    default:
      return pl::Trim(f.AsString());
  }
}

// The fields from `primeiro` on, as one text.
std::string Linha(const pl::TnClientDataSet& ds, int primeiro, int fim = -1) {
  std::string r;
  for (int i = primeiro; i < (fim < 0 ? ds.FieldCount() : fim); ++i) r += Texto(*ds.Fields(i)) + "|";
  return r;
}

// FNV-1a over the text, as hexadecimal digits ("" stays "": nothing read).
std::string Resumo(const std::string& texto, int digitos = 16) {
  if (texto.empty()) return {};
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : texto) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char b[32];
  std::snprintf(b, sizeof b, "%016" PRIx64, h);
  return std::string(b).substr(16 - digitos);
}

// The sums a group of event rows is told by: how many, the values, the
// references and the bases, each also weighed by its event (a value moved
// from one event to another changes them).
std::string SqlSomas(const char* tabela, const std::string& chaves, bool comBase,
                     const std::string& onde = {}) {
  const std::string peso = "(MOD(CODIGOEVENTO * 7919, 1009) + 1)";
  return "SELECT " + chaves + ", COUNT(*), SUM(VALOREVENTO), SUM(VALOREVENTO * " + peso +
         "), SUM(REFEREVENTO), " + "SUM(REFEREVENTO * " + peso + "), " +
         (comBase ? "SUM(CAST(BASEEVENTO AS NUMERIC(18,2))), " : "") + "SUM(" + peso + ") FROM " + tabela +
         " WHERE CODIGOEMPRESA = :E" + onde + " GROUP BY " + chaves;
}

using TChaveRecibo = std::tuple<int, int, int, int>;  // contract, acquisition start, vacation start, sequence
TChaveRecibo ChaveRecibo(const TnResultado& r) {
  return {r.Contrato, Dia(r.DataInicial), Dia(r.DataInicialFerias), r.Seq};
}
TChaveRecibo ChaveRecibo(const pl::TnClientDataSet& ds) {
  return {ds.Fields(0)->AsInteger(), Dia(DataDe(*ds.Fields(1))), Dia(DataDe(*ds.Fields(2))),
          ds.Fields(3)->IsNull() ? 1 : ds.Fields(3)->AsInteger()};
}

// The key of the contract's termination (0) or complement `complementar`.
TnResultado ChaveRescisao(int empresa, int contrato, int complementar) {
  TnResultado t;
  t.Tipo = TnTipoResultado::Rescisao;
  t.Empresa = empresa;
  t.Contrato = contrato;
  t.Seq = complementar;
  return t;
}

bool Mensal(int tipo) { return tipo >= 1 && tipo <= 7; }
// The advance's and the 13th's kinds (the salary advance, the 13th's two
// instalments, its month of differences): before the terminations of their
// month in the order of calculation.
bool AntesDasRescisoes(int tipo) { return tipo == 8 || tipo == 20 || tipo == 21 || tipo == 23; }

// "o recibo de …" -> "recibo de …".
std::string SemArtigo(const std::string& t) {
  const auto espaco = t.find(' ');
  return espaco != std::string::npos && espaco <= 2 ? t.substr(espaco + 1) : t;
}

// "contrato 2", "contratos 2 e 6".
std::string ListaContratos(const std::vector<int>& v) {
  std::string r = v.size() == 1 ? "contrato " : "contratos ";
  for (std::size_t i = 0; i < v.size(); ++i)
    r += (i == 0 ? "" : i + 1 == v.size() ? " e " : ", ") + std::to_string(v[i]);
  return r;
}

// A row the calculation reads of a contract, with the dates that say which
// results read it: from, to (0: open) and a third date (a dependant's birth
// or write-off), and its fields as one text.
struct TLinhaDatada {
  pl::TDateTime De = 0, Ate = 0, Outra = 0;
  std::string Texto;
};

// A row of a table whose rows are in force from a date on, within a group.
struct TVigente {
  std::string Grupo;
  pl::TDateTime De = 0;
  std::string Texto;
};

// The rows in force on `data`: in each group those of its latest start not
// after it ("" for none).
std::string EmVigor(const std::vector<TVigente>& linhas, pl::TDateTime data) {
  std::map<std::string, pl::TDateTime> inicio;
  for (const TVigente& l : linhas)
    if (l.De <= data && (inicio.count(l.Grupo) == 0 || l.De > inicio[l.Grupo])) inicio[l.Grupo] = l.De;
  std::string t;
  for (const TVigente& l : linhas)
    if (const auto it = inicio.find(l.Grupo); it != inicio.end() && it->second == l.De)
      t += l.Grupo + "@" + std::to_string(Dia(l.De)) + ":" + l.Texto + "\n";
  return t;
}

// Reads rows in force from a date: the first `grupos` fields the group, the
// next the start (or, with `anoMes`, its year and month), the others the row.
void LerVigentes(std::vector<TVigente>& destino, const std::string& sql, int grupos, bool anoMes,
                 const pl::Variant& parametros = pl::Variant()) {
  auto ds = pl::ExecutarSQL(sql, parametros);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TVigente l;
    for (int i = 0; i < grupos; ++i) l.Grupo += Texto(*ds->Fields(i)) + "/";
    if (anoMes) {
      if (ds->Fields(grupos)->IsNull() || ds->Fields(grupos + 1)->IsNull()) continue;
      l.De = pl::EncodeDate(ds->Fields(grupos)->AsInteger(), ds->Fields(grupos + 1)->AsInteger(), 1);
    } else {
      l.De = DataDe(*ds->Fields(grupos));
    }
    l.Texto = Linha(*ds, grupos + (anoMes ? 2 : 1));
    destino.push_back(std::move(l));
  }
}

}  // namespace

std::string DescreverProvisao(int tipoCalc, pl::TDateTime de, pl::TDateTime ate) {
  std::string t = tipoCalc == 70   ? "provisão de 13º salário de "
                  : tipoCalc == 72 ? "provisão de férias em dias de "
                                   : "provisão de férias de ";
  t += pl::FormatDateTime("mm/yyyy", de);
  if (ate > 0 && Mes(ate) != Mes(de)) t += " a " + pl::FormatDateTime("mm/yyyy", ate);
  return t;
}

bool TnResultado::operator<(const TnResultado& o) const {
  const bool comPeriodo = Tipo == TnTipoResultado::Periodo || Tipo == TnTipoResultado::ForaDoPeriodo;
  return std::make_tuple(static_cast<int>(Tipo), Empresa, Contrato, comPeriodo ? Periodo : 0,
                         Dia(DataInicial), Dia(DataInicialFerias), Seq) <
         std::make_tuple(static_cast<int>(o.Tipo), o.Empresa, o.Contrato, comPeriodo ? o.Periodo : 0,
                         Dia(o.DataInicial), Dia(o.DataInicialFerias), o.Seq);
}

bool TnResultado::operator==(const TnResultado& o) const { return !(*this < o) && !(o < *this); }

// ---- The stored state of a company ----------------------------------------------------

struct TnEstadoResultados::TEmpresa {
  int Empresa = 0;
  int naoComparados = 0;
  bool periodosLidos = false;
  std::map<int, TPeriodo> periodos;
  std::map<int, std::string> periodoTexto;
  bool contratosLidos = false;
  std::map<int, TContrato> contratos;
  std::map<int, int> ordemVinculo;  // contract -> its lowest multiple-employment order
  std::vector<std::tuple<int, std::string, int>> vinculos;      // contract, CPF, order
  std::map<int, std::vector<std::pair<int, int>>> outrosContr;  // contract -> the rows of its other contracts
  std::set<std::pair<int, std::pair<int, int>>> outrosProprios;  // (contract, other) of its own rows
  bool resultadosLidos = false;
  std::map<std::pair<int, int>, std::string> eventosPeriodo, partesPeriodo;  // (contract, period) -> sums
  std::map<TChaveRecibo, std::string> eventosRecibo;
  std::map<std::pair<int, int>, std::string> eventosRescisao;
  std::set<std::tuple<int, int, TChaveRecibo>> partes;  // (contract, period, receipt) of the vacation shares
  std::map<std::pair<int, int>, std::set<int>> eventosDoPeriodo, eventosDaRescisao;  // their events' codes
  std::map<TChaveRecibo, std::set<int>> eventosDoRecibo;
  std::set<int> mediados;  // the events some average takes
  bool incidenciasLidas = false;
  std::map<int, std::string> incidencias;  // event -> its incidences
  bool cadastrosLidos = false;
  std::map<int, std::string> regras;  // event -> its rules' rows
  std::map<int, std::vector<std::string>> cadastros;  // event -> its registry's rows but its bases
  // event -> its base rows: the base event, its kind, the row
  std::map<int, std::vector<std::tuple<int, int, std::string>>> basesDoCadastro;
  std::map<int, std::set<int>> tiposDoEvento;     // event -> the kinds of calculation it enters
  std::map<int, std::set<int>> fontesDoEvento;     // event -> the events its value is formed from
  std::map<int, std::set<int>> mediasDoEvento;     // event -> the events it averages (base kinds 61 to 80)
  std::set<int> semFonte;                          // events whose value its bases and launches do not bound
  // The same where the procedure is told: one that values only what is
  // launched or its bases gives nothing without them.
  std::set<int> semFontePeloProcedimento;
  std::set<int> lancadosNaEmpresa;                 // events the company launches for all its contracts
  std::set<int> embutidos;                         // the built-in events of the payroll-loan advance
  std::map<int, std::set<int>> lancados;           // contract -> its fixed events and its receipts' movements
  std::map<std::pair<int, int>, std::set<int>> movimentoDaRescisao;  // (contract, complement) -> its movement
  std::map<std::pair<int, int>, std::set<int>> lancadosNoPeriodo;  // (contract, period) -> its launches' events
  // contract -> its results' competences and events, once read
  std::optional<std::map<int, std::vector<std::pair<pl::TDateTime, const std::set<int>*>>>> doContrato;
  std::map<TnResultado, TnEstadoResultados::TFontes> fontes;  // FontesDo's, once asked
  bool recibosLidos = false;
  std::vector<TRecibo> recibos;
  std::map<TChaveRecibo, std::string> reciboTexto;
  bool rescisoesLidas = false;
  std::vector<TRescisao> rescisoes;
  std::map<std::pair<int, int>, std::string> rescisaoTexto;
  bool entradasLidas = false;
  struct TSalario {
    pl::TDateTime Desde = 0;
    std::string Linha;
    int Dissidio = 0;  // the collective agreement that wrote the row (0: none)
  };
  std::map<int, std::vector<TSalario>> salarios;
  std::map<int, std::vector<std::tuple<pl::TDateTime, pl::TDateTime, std::string>>> fixos;
  std::map<std::pair<int, int>, std::string> variaveis;
  std::map<TChaveRecibo, std::string> feriasMovim;
  std::map<std::pair<int, int>, std::string> rescisaoMovim;
  bool lidasLidas = false;
  std::map<int, std::vector<TLinhaDatada>> afastamentos, dependentes, outrosRegistros;
  std::map<int, std::vector<TLinhaDatada>> basesMensal, bases13, basesFerias;
  std::map<int, std::pair<std::string, std::string>> cadastro;  // contract -> its row, the advance's fields
  std::map<int, std::map<std::pair<int, int>, std::string>> provisoes;  // kind -> (contract, month) -> rows
  std::map<int, std::vector<TLinhaDatada>> dependPerIR, dependEduc;
  // The contract's acquisition periods (from their start), with the
  // columns a clerk corrects: all of them, the start and end, the start.
  std::map<int, std::vector<TLinhaDatada>> periodosAquis, fimDosPeriodosAquis, inicioDosPeriodosAquis;
  // The official tables and the company's rates, each row with the group it
  // is in force within (a table's code, an establishment) and its start.
  bool tabelasLidas = false;
  std::vector<TVigente> inss, salarioMinimo, irrf, salFam, rat;
  pl::TDateTime opcaoPatronal = 0;  // the competence its charges are calculated from (0: never)
  // The company's options the calculation takes (those of its configuration,
  // those in force by a date, the system's), and of each establishment what
  // its charges take: the kind of registration and the GPS table, the tax
  // allocation in force from a competence; the contracts' establishments
  // from their transfers, the extra SAT rates and the contracts exposed to a
  // harmful agent, which alone take them.
  std::string opcoesEmpresa, opcaoAdmissao, opcaoDemissao;
  std::vector<TVigente> opcoesPorData, acrescimoSat;
  std::map<int, std::string> estabelecimentos;
  std::map<int, std::vector<TLinhaDatada>> lotacoes;
  std::map<int, std::vector<std::pair<pl::TDateTime, int>>> locais;
  std::set<int> agenteNocivo;
  bool gravacoesLidas = false, estampasLidas = false;
  pl::TDateTime inicioLeituras = 0;  // when the database began to record reads (0: always)
  std::map<std::pair<int, int>, pl::TDateTime> gravadoEm;  // (contract, period) -> its rows' latest stamp
  std::map<TChaveRecibo, pl::TDateTime> reciboGravadoEm;       // a receipt's rows' latest stamp
  std::map<std::pair<int, int>, pl::TDateTime> rescisaoGravadaEm;  // (contract, complement) -> the same
  // The results with rows without a stamp, and whether such rows are known
  // to be of before the reads (the default that stamps them came with the
  // update that began the reads).
  std::set<std::pair<int, int>> periodoSemHora, rescisaoSemHora;
  std::set<TChaveRecibo> reciboSemHora;
  bool periodoSemHoraAntes = true, reciboSemHoraAntes = true;
};

TnEstadoResultados::TnEstadoResultados() = default;
TnEstadoResultados::~TnEstadoResultados() = default;

TnEstadoResultados::TEmpresa& TnEstadoResultados::Da(int empresa) {
  auto& e = empresas_[empresa];
  if (!e) {
    e = std::make_unique<TEmpresa>();
    e->Empresa = empresa;
  }
  return *e;
}

const std::map<int, TnEstadoResultados::TPeriodo>& TnEstadoResultados::Periodos(int empresa) {
  TEmpresa& e = Da(empresa);
  if (!e.periodosLidos) {
    e.periodosLidos = true;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, "
        "DATAPGTODIRET, TIPODCTOCOMPL, CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
        pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TPeriodo p;
      p.Codigo = ds->Fields(0)->AsInteger();
      p.Tipo = ds->Fields(1)->AsInteger();
      p.Compet = Mes(DataDe(*ds->Fields(2)));
      p.Inicio = DataDe(*ds->Fields(3));
      p.Fim = DataDe(*ds->Fields(4));
      p.Pgto = DataDe(*ds->Fields(5));
      if (p.Inicio <= 0) p.Inicio = p.Compet;
      if (p.Fim <= 0) p.Fim = pl::DateOf(pl::EndOfTheMonth(p.Compet));
      p.Dissidio = ds->Fields(8)->IsNull() ? 0 : ds->Fields(8)->AsInteger();
      e.periodos[p.Codigo] = p;
      // The period's row as its digest has always held it (the agreement
      // is told by the kind's own reads).
      e.periodoTexto[p.Codigo] = Linha(*ds, 1, 8);
    }
  }
  return e.periodos;
}

const TnEstadoResultados::TPeriodo* TnEstadoResultados::Periodo(int empresa, int codigo) {
  const auto& ps = Periodos(empresa);
  const auto it = ps.find(codigo);
  return it == ps.end() ? nullptr : &it->second;
}

const TnEstadoResultados::TContrato* TnEstadoResultados::Contrato(int empresa, int contrato) {
  TEmpresa& e = Da(empresa);
  if (!e.contratosLidos) {
    e.contratosLidos = true;
    auto ds = pl::ExecutarSQL(
        "SELECT F.CODIGOFUNCCONTR, F.DATAADM, F.DATADEM, F.ORDEMCALCULO, P.CPFFUNC FROM FUNCCONTRATO F LEFT "
        "JOIN "
        "FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = :E",
        pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TContrato c;
      c.Admissao = DataDe(*ds->Fields(1));
      c.Demissao = DataDe(*ds->Fields(2));
      c.Ordem = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
      c.Cpf = pl::Trim(ds->Fields(4)->AsString());
      e.contratos[ds->Fields(0)->AsInteger()] = c;
    }
    auto mv = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, INSCRFEDERAL, ORDEMCALCULO FROM MULTIPLOVINCULOFUNC WHERE CODIGOEMPRESA = "
        ":E",
        pl::Variant(empresa));
    for (mv->First(); !mv->Eof(); mv->Next()) {
      const int k = mv->Fields(0)->AsInteger();
      const int ordem = mv->Fields(2)->IsNull() ? 0 : mv->Fields(2)->AsInteger();
      e.vinculos.emplace_back(k, pl::Trim(mv->Fields(1)->AsString()), ordem);
      auto [it, novo] = e.ordemVinculo.emplace(k, ordem);
      if (!novo && ordem < it->second) it->second = ordem;
    }
    auto oc = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO FROM FUNCOUTROCONTR WHERE "
        "CODIGOEMPRESA = "
        ":E AND TIPOOUTRO <> 2 AND CODIGOEMPRESAOUTRO IS NOT NULL AND CODIGOFUNCCONTROUTRO IS NOT NULL",
        pl::Variant(empresa));
    for (oc->First(); !oc->Eof(); oc->Next()) {
      e.outrosContr[oc->Fields(0)->AsInteger()].emplace_back(oc->Fields(1)->AsInteger(),
                                                             oc->Fields(2)->AsInteger());
      e.outrosProprios.insert(
          {oc->Fields(0)->AsInteger(), {oc->Fields(1)->AsInteger(), oc->Fields(2)->AsInteger()}});
    }
    // And the contracts that register one of this company's as theirs: the
    // two are calculated as one person's either way.
    auto inverso = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTROUTRO, CODIGOEMPRESA, CODIGOFUNCCONTR FROM FUNCOUTROCONTR "
        "WHERE CODIGOEMPRESAOUTRO = :E AND TIPOOUTRO <> 2 AND CODIGOFUNCCONTROUTRO IS NOT NULL",
        pl::Variant(empresa));
    for (inverso->First(); !inverso->Eof(); inverso->Next())
      e.outrosContr[inverso->Fields(0)->AsInteger()].emplace_back(inverso->Fields(1)->AsInteger(),
                                                                  inverso->Fields(2)->AsInteger());
  }
  const auto it = e.contratos.find(contrato);
  return it == e.contratos.end() ? nullptr : &it->second;
}

std::vector<std::pair<int, int>> TnEstadoResultados::OutrosContratos(int empresa, int contrato) {
  const TContrato* c = Contrato(empresa, contrato);
  TEmpresa& e = Da(empresa);
  std::vector<std::pair<int, int>> r;
  auto juntar = [&](int emp, int k) {
    if ((emp != empresa || k != contrato) && std::find(r.begin(), r.end(), std::make_pair(emp, k)) == r.end())
      r.emplace_back(emp, k);
  };
  // As the calculation's cursors read them: the other-contract rows whose
  // other is no multiple employment, and the CPF's multiple employments in
  // the company.
  if (const auto it = e.outrosContr.find(contrato); it != e.outrosContr.end())
    for (const auto& [emp, k] : it->second) {
      Contrato(emp, k);
      if (Da(emp).ordemVinculo.count(k) == 0) juntar(emp, k);
    }
  if (c != nullptr && !c->Cpf.empty() && e.ordemVinculo.count(contrato) != 0)
    for (const auto& [k, cpf, ordem] : e.vinculos)
      if (cpf == c->Cpf) juntar(empresa, k);
  std::sort(r.begin(), r.end());
  return r;
}

const std::vector<TnEstadoResultados::TRecibo>& TnEstadoResultados::Recibos(int empresa) {
  TEmpresa& e = Da(empresa);
  if (!e.recibosLidos) {
    e.recibosLidos = true;
    // What the calculation of a receipt reads of its row.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, DATAPGTO, "
        "TIPORECIBO, DIASFERIAS, DIASABONO, DATAABONO, DIASREMUN, PAGAUMTERCO, CONCESSAOABONO, PAGAADTO13, "
        "DIASDOBROFERIAS, DIASDOBROABONO, PERCENTUALRECIBOFERIAS, DIASPREMIO FROM RECIBOFERIAS WHERE "
        "CODIGOEMPRESA = :E",
        pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TRecibo r;
      r.Chave.Tipo = TnTipoResultado::Recibo;
      r.Chave.Empresa = empresa;
      r.Chave.Contrato = ds->Fields(0)->AsInteger();
      r.Chave.DataInicial = DataDe(*ds->Fields(1));
      r.Chave.DataInicialFerias = DataDe(*ds->Fields(2));
      r.Chave.Seq = ds->Fields(3)->IsNull() ? 1 : ds->Fields(3)->AsInteger();
      r.Fim = DataDe(*ds->Fields(4));
      if (r.Fim <= 0) r.Fim = r.Chave.DataInicialFerias;
      r.Pgto = DataDe(*ds->Fields(5));
      r.TipoRecibo = ds->Fields(6)->IsNull() ? 0 : ds->Fields(6)->AsInteger();
      e.recibos.push_back(r);
      e.reciboTexto[ChaveRecibo(*ds)] = Linha(*ds, 4);
    }
  }
  return e.recibos;
}

const std::vector<TnEstadoResultados::TRescisao>& TnEstadoResultados::Rescisoes(int empresa) {
  TEmpresa& e = Da(empresa);
  if (!e.rescisoesLidas) {
    e.rescisoesLidas = true;
    // What the calculation of a termination reads of its row (not what its
    // recording writes back into it).
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, DIASPGTOMES, "
        "DIASAVISOPREVIO, "
        "DIASAVISOREAVIDO, DIASESTABILIDADE, DIASGRATIFICACAO, DATAAVISOPREVIO, PERCMULTAFGTS, "
        "PERCMULTAADICFGTS, "
        "SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, "
        "PAGA13MAISANO, "
        "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, "
        "AVISOPROP13, "
        "AVISOPROPFERIAS, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVINDEN, FGTSMESANT FROM RESCISAO WHERE "
        "CODIGOEMPRESA = :E",
        pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TRescisao r;
      r.Contrato = ds->Fields(0)->AsInteger();
      r.Complementar = ds->Fields(1)->AsInteger();
      r.Data = DataDe(*ds->Fields(2));
      r.Pgto = DataDe(*ds->Fields(3));
      r.Tipo = ds->Fields(4)->IsNull() ? 0 : ds->Fields(4)->AsInteger();
      e.rescisoes.push_back(r);
      e.rescisaoTexto[{r.Contrato, r.Complementar}] = Linha(*ds, 2);
    }
  }
  return e.rescisoes;
}

namespace {

template <class K>
void LerSomas(std::map<K, std::string>& destino, const std::string& sql, int empresa, int chaves,
              K (*chave)(const pl::TnClientDataSet&)) {
  auto ds = pl::ExecutarSQL(sql, pl::Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next()) destino[chave(*ds)] = Linha(*ds, chaves);
}

std::pair<int, int> DoisInteiros(const pl::TnClientDataSet& ds) {
  return {ds.Fields(0)->AsInteger(), ds.Fields(1)->AsInteger()};
}

}  // namespace

std::vector<int> TnEstadoResultados::PeriodosComResultado(int empresa, int contrato) {
  Versao({TnTipoResultado::Periodo, empresa, contrato});  // reads the company's results
  const TEmpresa& e = Da(empresa);
  std::set<int> r;
  for (const auto* m : {&e.eventosPeriodo, &e.partesPeriodo})
    for (auto it = m->lower_bound({contrato, 0}); it != m->end() && it->first.first == contrato; ++it)
      r.insert(it->first.second);
  return {r.begin(), r.end()};
}

std::vector<int> TnEstadoResultados::PeriodosComParte(const TnResultado& recibo) {
  Versao({TnTipoResultado::Periodo, recibo.Empresa, recibo.Contrato});
  const TEmpresa& e = Da(recibo.Empresa);
  std::vector<int> r;
  const TChaveRecibo k = ChaveRecibo(recibo);
  for (const auto& [contrato, periodo, chave] : e.partes)
    if (contrato == recibo.Contrato && chave == k) r.push_back(periodo);
  return r;
}

const TnEstadoResultados::TRecibo* TnEstadoResultados::ReciboDe(const TnResultado& r) {
  const TRecibo* achado = nullptr;
  for (const TRecibo& x : Recibos(r.Empresa))
    if (x.Chave == r) achado = &x;
  return achado;
}

const TnEstadoResultados::TRescisao* TnEstadoResultados::RescisaoDe(const TnResultado& r) {
  const TRescisao* achada = nullptr;
  for (const TRescisao& x : Rescisoes(r.Empresa))
    if (x.Contrato == r.Contrato && x.Complementar == r.Seq) achada = &x;
  return achada;
}

std::vector<TnResultado> TnEstadoResultados::DosOutrosContratos(const TnResultado& r) {
  std::vector<TnResultado> lidos;
  const std::vector<std::pair<int, int>> outros = OutrosContratos(r.Empresa, r.Contrato);
  if (outros.empty()) return lidos;
  // Its payment month and its month.
  pl::TDateTime pgto = 0, inicio = 0;
  switch (r.Tipo) {
    case TnTipoResultado::Periodo:
      if (const TPeriodo* p = Periodo(r.Empresa, r.Periodo)) {
        pgto = p->Pgto;
        inicio = p->Inicio;
      }
      break;
    case TnTipoResultado::Recibo:
      if (const TRecibo* x = ReciboDe(r)) {
        pgto = x->Pgto;
        inicio = x->Chave.DataInicialFerias;
      }
      break;
    case TnTipoResultado::Rescisao:
      if (const TRescisao* x = RescisaoDe(r)) {
        pgto = x->Pgto;
        inicio = x->Data;
      }
      break;
    case TnTipoResultado::ForaDoPeriodo:
    case TnTipoResultado::Provisao:
      break;
  }
  if (pgto <= 0 && inicio <= 0) return lidos;
  auto doMes = [&](pl::TDateTime pago, pl::TDateTime mes) {
    return (pgto > 0 && pago > 0 && Mes(pago) == Mes(pgto)) || (inicio > 0 && Mes(mes) == Mes(inicio));
  };
  const TOrdem ordem = Ordem(r);
  // (Not what reads it though calculated before it: a termination that
  // takes this month, registering its contract one way.)
  auto juntar = [&](const TnResultado& t) {
    if (Ordem(t) < ordem && !LeDepois(t, r)) lidos.push_back(t);
  };
  for (const auto& [eo, ko] : outros) {
    for (int codigo : PeriodosComResultado(eo, ko)) {
      const TPeriodo* q = Periodo(eo, codigo);
      if (q != nullptr && q->Tipo != 6 && doMes(q->Pgto, q->Compet))
        juntar({TnTipoResultado::Periodo, eo, ko, codigo});
    }
    for (const TRecibo& x : Recibos(eo))
      if (x.Chave.Contrato == ko && x.TipoRecibo != 3 && !Versao(x.Chave).empty() &&
          doMes(x.Pgto, x.Chave.DataInicialFerias))
        juntar(x.Chave);
    for (const TRescisao& x : Rescisoes(eo))
      if (const TnResultado t = ChaveRescisao(eo, ko, x.Complementar);
          x.Contrato == ko && !Versao(t).empty() && doMes(x.Pgto, x.Data))
        juntar(t);
  }
  return lidos;
}

bool TnEstadoResultados::UmSentido(int empresa, int contrato, int eo, int ko) {
  Contrato(empresa, contrato);
  Contrato(eo, ko);
  if (Da(empresa).ordemVinculo.count(contrato) != 0 || Da(eo).ordemVinculo.count(ko) != 0) return false;
  return Da(empresa).outrosProprios.count({contrato, {eo, ko}}) != 0 &&
         Da(eo).outrosProprios.count({ko, {empresa, contrato}}) == 0;
}

bool TnEstadoResultados::LeDepois(const TnResultado& leitor, const TnResultado& lido) {
  // The advance's or the 13th's of a contract registering the terminated
  // one one way: that termination of its month, paid in its payment month
  // or dismissed in its month, is its to take (the termination reads
  // nothing of it).
  if (leitor.Tipo == TnTipoResultado::Periodo && lido.Tipo == TnTipoResultado::Rescisao) {
    if (lido.Seq != 0 || !UmSentido(leitor.Empresa, leitor.Contrato, lido.Empresa, lido.Contrato)) return false;
    const TPeriodo* p = Periodo(leitor.Empresa, leitor.Periodo);
    const TRescisao* x = RescisaoDe(lido);
    return p != nullptr && x != nullptr && AntesDasRescisoes(p->Tipo) && p->Compet == Mes(x->Data) &&
           ((p->Pgto > 0 && x->Pgto > 0 && Mes(x->Pgto) == Mes(p->Pgto)) || Mes(x->Data) == Mes(p->Inicio)) &&
           !(Ordem(lido) < Ordem(leitor));
  }
  if (leitor.Tipo != TnTipoResultado::Rescisao || leitor.Seq != 0 || lido.Tipo != TnTipoResultado::Periodo ||
      !UmSentido(leitor.Empresa, leitor.Contrato, lido.Empresa, lido.Contrato))
    return false;
  const TPeriodo* p = Periodo(lido.Empresa, lido.Periodo);
  const TRescisao* x = RescisaoDe(leitor);
  return p != nullptr && x != nullptr && Mensal(p->Tipo) && p->Tipo != 6 && p->Compet == Mes(x->Data) &&
         !(Ordem(lido) < Ordem(leitor));
}

std::vector<TnResultado> TnEstadoResultados::DosOutrosContratosDepois(const TnResultado& r) {
  std::vector<TnResultado> lidos;
  for (const auto& [eo, ko] : OutrosContratos(r.Empresa, r.Contrato)) {
    for (int codigo : PeriodosComResultado(eo, ko))
      if (const TnResultado t{TnTipoResultado::Periodo, eo, ko, codigo}; LeDepois(r, t)) lidos.push_back(t);
    for (const TRescisao& x : Rescisoes(eo))
      if (const TnResultado t = ChaveRescisao(eo, ko, x.Complementar);
          x.Contrato == ko && !Versao(t).empty() && LeDepois(r, t))
        lidos.push_back(t);
  }
  return lidos;
}

std::vector<TnResultado> TnEstadoResultados::DaProvisao(const TnResultado& provisao) {
  std::vector<TnResultado> lidos;
  const int emp = provisao.Empresa, k = provisao.Contrato;
  const pl::TDateTime mes = Mes(provisao.DataInicial), fim = pl::DateOf(pl::EndOfTheMonth(mes));
  for (int codigo : PeriodosComResultado(emp, k)) {
    const TPeriodo* p = Periodo(emp, codigo);
    if (p != nullptr && p->Compet == mes && (p->Tipo < 70 || p->Tipo > 72))
      lidos.push_back({TnTipoResultado::Periodo, emp, k, codigo});
  }
  for (const TRecibo& x : Recibos(emp))
    if (x.Chave.Contrato == k && x.TipoRecibo != 3 && !Versao(x.Chave).empty() &&
        x.Chave.DataInicialFerias <= fim && x.Fim >= mes)
      lidos.push_back(x.Chave);
  for (const TRescisao& x : Rescisoes(emp)) {
    TnResultado t;
    t.Tipo = TnTipoResultado::Rescisao;
    t.Empresa = emp;
    t.Contrato = k;
    t.Seq = x.Complementar;
    if (x.Contrato == k && Mes(x.Data) == mes && !Versao(t).empty()) lidos.push_back(t);
  }
  TnResultado anterior = provisao;
  anterior.Periodo = 0;
  anterior.DataInicial = Mes(pl::IncMonth(mes, -1));
  if (!Versao(anterior).empty()) lidos.push_back(anterior);
  return lidos;
}

namespace {

// The schema version that began to record what results read (RESULTADOLEITURA).
constexpr int kVersaoDasLeituras = 7;

// The schema versions from which a writer that leaves a row's stamp empty
// gets the time of writing: the receipts' and terminations' events, the
// periods' events.
constexpr int kVersaoHoraRecibo = 9, kVersaoHoraPeriodo = 11;

// When the database first held `versao` or a later one (0: no time kept).
pl::TDateTime DesdeAVersao(int versao) {
  pl::TDateTime r = 0;
  auto ds = pl::ExecutarSQL("SELECT MIN(DATACRIACAO) FROM SCHEMAVERSAO WHERE VERSAO >= :V", pl::Variant(versao));
  if (!ds->Eof() && !ds->Fields(0)->IsNull()) r = ds->Fields(0)->AsDateTime();
  return r;
}

// When the database began to record reads: 0 when it was made with them;
// the update's time when it was carried from a schema without them.
pl::TDateTime InicioDasLeituras() {
  bool antes = false;
  pl::TDateTime inicio = 0;
  auto ds = pl::ExecutarSQL("SELECT VERSAO, DATACRIACAO FROM SCHEMAVERSAO");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // A row without number is of the first versions.
    if (ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() < kVersaoDasLeituras) {
      antes = true;
      continue;
    }
    const pl::TDateTime d = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsDateTime();
    if (d > 0 && (inicio <= 0 || d < inicio)) inicio = d;
  }
  // Carried from before reads, with no time of the update: none is told apart.
  return !antes ? 0 : inicio > 0 ? inicio : 1e9;
}

// The kinds whose calculation records what its results read.
bool PeriodoComLeituras(int tipo) {
  return Mensal(tipo) || tipo == 8 || tipo == 20 || tipo == 21 || tipo == 23 || tipo == 50 || tipo == 52 ||
         tipo == 60 || tipo == 61;
}

}  // namespace

std::vector<TnResultado> TnEstadoResultados::ResultadosGravados(int empresa) {
  Versao({TnTipoResultado::Periodo, empresa, 0});  // reads the company's results
  TEmpresa& e = Da(empresa);
  std::vector<TnResultado> r;
  std::set<std::pair<int, int>> periodos;
  for (const auto* m : {&e.eventosPeriodo, &e.partesPeriodo})
    for (const auto& [chave, soma] : *m) periodos.insert(chave);
  for (const auto& [contrato, periodo] : periodos)
    if (const TPeriodo* p = Periodo(empresa, periodo); p != nullptr && PeriodoComLeituras(p->Tipo))
      r.push_back({TnTipoResultado::Periodo, empresa, contrato, periodo});
  for (const TRecibo& x : Recibos(empresa))
    if (x.TipoRecibo != 3 && !Versao(x.Chave).empty()) r.push_back(x.Chave);
  for (const TRescisao& x : Rescisoes(empresa)) {
    TnResultado t;
    t.Tipo = TnTipoResultado::Rescisao;
    t.Empresa = empresa;
    t.Contrato = x.Contrato;
    t.Seq = x.Complementar;
    if (!Versao(t).empty()) r.push_back(t);
  }
  return r;
}

int TnEstadoResultados::NaoComparados(int empresa) { return Da(empresa).naoComparados; }

void TnEstadoResultados::ContarNaoComparados(int empresa, int quantos) { Da(empresa).naoComparados = quantos; }

bool TnEstadoResultados::AntesDasLeituras(const TnResultado& r) {
  TEmpresa& e = Da(r.Empresa);
  if (!e.gravacoesLidas) {
    e.gravacoesLidas = true;
    e.inicioLeituras = InicioDasLeituras();
    // Rows without a stamp are of before the reads when the update that
    // began them also brought the default that stamps them; carried by a
    // later update, they may have been written between the two: unknown.
    if (e.inicioLeituras > 0) {
      const pl::TDateTime recibo = DesdeAVersao(kVersaoHoraRecibo), periodo = DesdeAVersao(kVersaoHoraPeriodo);
      e.reciboSemHoraAntes = recibo <= e.inicioLeituras;
      e.periodoSemHoraAntes = periodo <= e.inicioLeituras;
    }
  }
  const pl::TDateTime inicio = e.inicioLeituras;
  if (inicio <= 0) return false;
  if (!e.estampasLidas) {
    e.estampasLidas = true;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, MAX(DATAHORALCTO), COUNT(*) - COUNT(DATAHORALCTO) FROM "
        "CALCULOEVENTO WHERE CODIGOEMPRESA = :E GROUP BY CODIGOFUNCCONTR, CODIGOPERCALCULO",
        pl::Variant(r.Empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::pair<int, int> k{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()};
      if (!ds->Fields(2)->IsNull()) e.gravadoEm[k] = ds->Fields(2)->AsDateTime();
      if (ds->Fields(3)->AsInteger() > 0) e.periodoSemHora.insert(k);
    }
    auto fe = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, MAX(DATAHORALCTO), "
        "COUNT(*) - COUNT(DATAHORALCTO) FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E GROUP BY CODIGOFUNCCONTR, "
        "DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS",
        pl::Variant(r.Empresa));
    for (fe->First(); !fe->Eof(); fe->Next()) {
      if (!fe->Fields(4)->IsNull()) e.reciboGravadoEm[ChaveRecibo(*fe)] = fe->Fields(4)->AsDateTime();
      if (fe->Fields(5)->AsInteger() > 0) e.reciboSemHora.insert(ChaveRecibo(*fe));
    }
    auto re = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, MAX(DATAHORALCTO), COUNT(*) - COUNT(DATAHORALCTO) FROM "
        "RESCISAOEVENTO WHERE CODIGOEMPRESA = :E GROUP BY CODIGOFUNCCONTR, COMPLEMENTAR",
        pl::Variant(r.Empresa));
    for (re->First(); !re->Eof(); re->Next()) {
      const std::pair<int, int> k{re->Fields(0)->AsInteger(), re->Fields(1)->AsInteger()};
      if (!re->Fields(2)->IsNull()) e.rescisaoGravadaEm[k] = re->Fields(2)->AsDateTime();
      if (re->Fields(3)->AsInteger() > 0) e.rescisaoSemHora.insert(k);
    }
  }
  // The latest stamp of the result's rows (0: none stamped), and whether
  // some row has none. After the update every row carries one (the
  // columns' default stamps what a writer leaves empty): rows without a
  // stamp were written before it, when the same update began the reads.
  auto de = [](const auto& m, const auto& k) {
    const auto it = m.find(k);
    return it == m.end() ? pl::TDateTime(0) : it->second;
  };
  pl::TDateTime gravado = 0;
  bool semHora = false;
  switch (r.Tipo) {
    case TnTipoResultado::Periodo:
    case TnTipoResultado::ForaDoPeriodo:
      gravado = de(e.gravadoEm, std::make_pair(r.Contrato, r.Periodo));
      semHora = !e.periodoSemHoraAntes && e.periodoSemHora.count({r.Contrato, r.Periodo}) > 0;
      break;
    case TnTipoResultado::Recibo:
      gravado = de(e.reciboGravadoEm, ChaveRecibo(r));
      semHora = !e.reciboSemHoraAntes && e.reciboSemHora.count(ChaveRecibo(r)) > 0;
      break;
    case TnTipoResultado::Rescisao:
      gravado = de(e.rescisaoGravadaEm, std::make_pair(r.Contrato, r.Seq));
      semHora = !e.reciboSemHoraAntes && e.rescisaoSemHora.count({r.Contrato, r.Seq}) > 0;
      // The vacation receipts a termination writes (kind 3) are its rows too.
      if (r.Seq == 0)
        for (const TRecibo& x : Recibos(r.Empresa))
          if (x.Chave.Contrato == r.Contrato && x.TipoRecibo == 3) {
            gravado = std::max(gravado, de(e.reciboGravadoEm, ChaveRecibo(x.Chave)));
            semHora = semHora || (!e.reciboSemHoraAntes && e.reciboSemHora.count(ChaveRecibo(x.Chave)) > 0);
          }
      break;
    case TnTipoResultado::Provisao:
      return true;  // not stamped apart: taken as of before
  }
  return !semHora && (gravado <= 0 || gravado < inicio);
}

std::string TnEstadoResultados::Versao(const TnResultado& r) {
  TEmpresa& e = Da(r.Empresa);
  if (!e.resultadosLidos) {
    e.resultadosLidos = true;
    LerSomas(e.eventosPeriodo, SqlSomas("CALCULOEVENTO", "CODIGOFUNCCONTR, CODIGOPERCALCULO", true),
             r.Empresa, 2, &DoisInteiros);
    LerSomas(e.partesPeriodo,
             SqlSomas("FERIASEVDCTO", "CODIGOFUNCCONTR, CODIGOPERCALCULO", true,
                      " AND CODIGOPERCALCULO IS NOT NULL"),
             r.Empresa, 2, &DoisInteiros);
    const auto recibo = [](const pl::TnClientDataSet& ds) { return ChaveRecibo(ds); };
    LerSomas<TChaveRecibo>(
        e.eventosRecibo,
        SqlSomas("FERIASEVENTO", "CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS", true),
        r.Empresa, 4, +recibo);
    LerSomas(e.eventosRescisao, SqlSomas("RESCISAOEVENTO", "CODIGOFUNCCONTR, COMPLEMENTAR", true), r.Empresa,
             2, &DoisInteiros);
    auto ds = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOPERCALCULO "
        "FROM "
        "FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO IS NOT NULL",
        pl::Variant(r.Empresa));
    for (ds->First(); !ds->Eof(); ds->Next())
      e.partes.emplace(ds->Fields(0)->AsInteger(), ds->Fields(4)->AsInteger(), ChaveRecibo(*ds));
    // The events each result holds.
    for (const char* tabela : {"CALCULOEVENTO", "FERIASEVDCTO"}) {
      auto ev = pl::ExecutarSQL(std::string("SELECT DISTINCT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO FROM ") +
                                    tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO IS NOT NULL",
                                pl::Variant(r.Empresa));
      for (ev->First(); !ev->Eof(); ev->Next())
        e.eventosDoPeriodo[DoisInteiros(*ev)].insert(ev->Fields(2)->AsInteger());
    }
    auto fe = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO FROM "
        "FERIASEVENTO WHERE CODIGOEMPRESA = :E",
        pl::Variant(r.Empresa));
    for (fe->First(); !fe->Eof(); fe->Next()) e.eventosDoRecibo[ChaveRecibo(*fe)].insert(fe->Fields(4)->AsInteger());
    auto re = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E",
        pl::Variant(r.Empresa));
    for (re->First(); !re->Eof(); re->Next())
      e.eventosDaRescisao[DoisInteiros(*re)].insert(re->Fields(2)->AsInteger());
  }
  auto de = [](const auto& m, const auto& k) {
    const auto it = m.find(k);
    return it == m.end() ? std::string() : it->second;
  };
  switch (r.Tipo) {
    case TnTipoResultado::Periodo:
    case TnTipoResultado::ForaDoPeriodo: {
      const std::string ev = de(e.eventosPeriodo, std::make_pair(r.Contrato, r.Periodo));
      const std::string pt = de(e.partesPeriodo, std::make_pair(r.Contrato, r.Periodo));
      return ev.empty() && pt.empty() ? std::string() : Resumo("E" + ev + "P" + pt);
    }
    case TnTipoResultado::Recibo:
      return Resumo(de(e.eventosRecibo, ChaveRecibo(r)));
    case TnTipoResultado::Provisao: {
      // The provision's rows of the month (each acquisition period's, for
      // the vacation), every column but who wrote them and when.
      const auto tabela = r.Seq == 70   ? "PROVISAO13"
                          : r.Seq == 71 ? "PROVISAOFERIAS"
                          : r.Seq == 72 ? "PROVISAOFERIASEMDIAS"
                                        : nullptr;
      if (tabela == nullptr) return {};
      auto [it, nova] = e.provisoes.try_emplace(r.Seq);
      if (nova) {
        auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela +
                                      " WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, COMPET" +
                                      (r.Seq == 70 ? "" : ", DATAINICIAL"),
                                  pl::Variant(r.Empresa));
        const pl::TField* contrato = ds->FieldByName("CODIGOFUNCCONTR");
        const pl::TField* compet = ds->FieldByName("COMPET");
        for (ds->First(); !ds->Eof(); ds->Next()) {
          std::string linha;
          for (int i = 0; i < ds->FieldCount(); ++i) {
            const std::string nome = pl::UpperCase(ds->Fields(i)->FieldName());
            if (nome != "DATAHORALCTO" && nome != "CODIGOUSUARIO") linha += Texto(*ds->Fields(i)) + "|";
          }
          it->second[{contrato->AsInteger(), Dia(Mes(DataDe(*compet)))}] += linha + "\n";
        }
      }
      return Resumo(de(it->second, std::make_pair(r.Contrato, Dia(Mes(r.DataInicial)))));
    }
    case TnTipoResultado::Rescisao: {
      // A termination's own events, and those of the vacation receipts it
      // writes (kind 3).
      std::string t = de(e.eventosRescisao, std::make_pair(r.Contrato, r.Seq));
      if (r.Seq == 0)
        for (const TRecibo& x : Recibos(r.Empresa))
          if (x.Chave.Contrato == r.Contrato && x.TipoRecibo == 3)
            if (const std::string f = de(e.eventosRecibo, ChaveRecibo(x.Chave)); !f.empty())
              t += "R" + std::to_string(Dia(x.Chave.DataInicialFerias)) + ":" + f;
      return Resumo(t);
    }
  }
  return {};
}

std::vector<int> TnEstadoResultados::Eventos(const TnResultado& r) {
  Versao(r);  // reads the company's results
  const TEmpresa& e = Da(r.Empresa);
  std::set<int> codigos;
  auto juntar = [&](const auto& m, const auto& k) {
    if (const auto it = m.find(k); it != m.end()) codigos.insert(it->second.begin(), it->second.end());
  };
  switch (r.Tipo) {
    case TnTipoResultado::Periodo:
      juntar(e.eventosDoPeriodo, std::make_pair(r.Contrato, r.Periodo));
      break;
    case TnTipoResultado::Recibo:
      juntar(e.eventosDoRecibo, ChaveRecibo(r));
      break;
    case TnTipoResultado::Rescisao:
      juntar(e.eventosDaRescisao, std::make_pair(r.Contrato, r.Seq));
      // The receipts a termination writes (kind 3) are its own.
      if (r.Seq == 0)
        for (const TRecibo& x : Recibos(r.Empresa))
          if (x.Chave.Contrato == r.Contrato && x.TipoRecibo == 3) juntar(e.eventosDoRecibo, ChaveRecibo(x.Chave));
      break;
    case TnTipoResultado::ForaDoPeriodo:
    case TnTipoResultado::Provisao:  // its rows hold balances, no events
      break;
  }
  return {codigos.begin(), codigos.end()};
}

std::string TnEstadoResultados::Incidencia(int empresa, int evento) {
  TEmpresa& e = Da(empresa);
  if (!e.incidenciasLidas) {
    e.incidenciasLidas = true;
    // Which bases each event enters, and with which operator.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, "
        "FGTS13, FGTSFERIAS, IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, "
        "BASESALFAMILIA, SALFIXO, SALCONTRIB, SALHORAEXTRA, SALADIC, SALCOMIS, SAL1TERCFERIAS, INSSDIFBASE, "
        "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND, TETOREMUN, "
        "EVENTOFORMARBASES, BASEPENSAO FROM EVENTO");
    for (ds->First(); !ds->Eof(); ds->Next())
      e.incidencias[ds->Fields(0)->AsInteger()] = Resumo(Linha(*ds, 1), 8);
  }
  const auto it = e.incidencias.find(evento);
  return it == e.incidencias.end() ? std::string("-") : it->second;
}

namespace {

// The columns of an event's registry its incidence read holds (kind 9),
// its description, and those that say who wrote a row and when.
bool ForaDoCadastro(const std::string& coluna) {
  static const std::set<std::string> fora = {
      "INSSMENSAL", "INSS13", "INSSFERIAS", "INSSMENSALEMP", "INSS13EMP", "INSSFERIASEMP", "FGTSMENSAL",
      "FGTS13", "FGTSFERIAS", "IRRFMENSAL", "IRRF13", "IRRFFERIAS", "IRRFLUCRO", "PISMENSAL", "PIS13",
      "PISFERIAS", "BASESALFAMILIA", "SALFIXO", "SALCONTRIB", "SALHORAEXTRA", "SALADIC", "SALCOMIS",
      "SAL1TERCFERIAS", "INSSDIFBASE", "INCIDESOCIALCP", "INCIDESOCIALIRRF", "INCIDESOCIALFGTS",
      "INCIDESOCIALCONTRSIND", "TETOREMUN", "EVENTOFORMARBASES", "BASEPENSAO", "DESCREVENTO", "DATAHORALCTO",
      "CODIGOUSUARIO",
      // The place in the order of calculation, which every run computes
      // from the bases and formulas and writes again.
      "ORDEMCALCULO"};
  return fora.count(coluna) != 0;
}

// Base kinds that price the event's hour (16 to 30, 100 to 119): they give
// it nothing without a quantity of its own; and those of the averages of
// the contract's months (61 to 80).
bool TipoDePreco(int tipo) { return (tipo >= 16 && tipo <= 30) || (tipo >= 100 && tipo <= 119); }
bool TipoDeMedia(int tipo) { return tipo >= 61 && tipo <= 80; }

// What decides whether a calculation runs an event: these columns of its
// registry, and its rows of the tables of rules (`Regra` below).
bool DasRegras(const std::string& coluna) {
  static const std::set<std::string> regras = {"CODIGOEVENTO", "CODIGOESTRUT", "CODIGOPROCED",
                                               "PROCEDPERSONALIZADO", "DATAINICIAL"};
  return regras.count(coluna) != 0;
}

}  // namespace

void TnEstadoResultados::LerCadastros(int empresa) {
  TEmpresa& e = Da(empresa);
  if (!e.cadastrosLidos) {
    e.cadastrosLidos = true;
    std::map<int, std::vector<std::string>> cadastro, regras;
    // Each table's rows, every column but those above, under each event
    // code they hold (the substitute events too; a base row under the event
    // it forms only).
    struct TTabela {
      const char* Nome;
      std::vector<const char*> Eventos;
      bool DaEmpresa, Regra;
    };
    const std::vector<TTabela> tabelas = {
        {"EVENTO", {"CODIGOEVENTO"}, false, false},
        {"EVENTOTIPOCALC", {"CODIGOEVENTO"}, false, true},
        {"EVENTOTPCONTR", {"CODIGOEVENTO"}, false, true},
        {"EVENTOSITUACAO", {"CODIGOEVENTO"}, false, true},
        {"EVENTOSELECAO", {"CODIGOEVENTO"}, false, true},
        {"EVENTOSUBST", {"CODIGOEVENTO", "CODIGOEVENTOSUBST"}, false, false},
        {"EVENTOBASE", {"CODIGOEVENTO"}, false, false},
        {"EVENTOFORMULA", {"CODIGOEVENTO"}, false, false},
        {"EVENTOFIXOPADRAO", {"CODIGOEVENTO"}, false, false},
        // The vacation advance's links, under the advance event that
        // discounts by them (a run links it to the events of its structures).
        {"EVENTOANTECIPFERIAS", {"CODIGOEVENTOANTECIP"}, false, false},
        {"EVENTOEMP", {"CODIGOEVENTO"}, true, false},
        {"EVENTOEMPRESA", {"CODIGOEVENTO"}, true, false},
        {"EVENTOPROCESSODET", {"CODIGOEVENTO"}, true, false},
    };
    std::set<int> comFormula;
    std::map<int, std::set<int>> processos;  // lawsuit -> its events
    for (const TTabela& t : tabelas) {
      if (!pl::TabelaTemColunas(t.Nome, {"CODIGOEVENTO"})) continue;
      auto ds = t.DaEmpresa ? pl::ExecutarSQL(std::string("SELECT * FROM ") + t.Nome + " WHERE CODIGOEMPRESA = :E",
                                              pl::Variant(empresa))
                            : pl::ExecutarSQL(std::string("SELECT * FROM ") + t.Nome);
      std::vector<const pl::TField*> chaves;
      for (const char* c : t.Eventos)
        if (const pl::TField* f = ds->FindField(c)) chaves.push_back(f);
      const pl::TField* processo = ds->FindField("CODIGOPROCESSOJUDADM");
      const pl::TField* status = std::string_view(t.Nome) == "EVENTOEMP" ? ds->FindField("STATUS") : nullptr;
      const bool base = std::string_view(t.Nome) == "EVENTOBASE";
      const pl::TField* eventoBase = base ? ds->FindField("CODIGOEVENTOBASE") : nullptr;
      const pl::TField* tipoBase = base ? ds->FindField("CODIGOTIPO") : nullptr;
      for (ds->First(); !ds->Eof(); ds->Next()) {
        // An event in use in the company (status 1) is what no row says: a
        // run registers so the events it calculated.
        if (status != nullptr && !status->IsNull() && status->AsInteger() == 1) continue;
        std::string linha = std::string(t.Nome) + ":", regra = linha;
        for (int i = 0; i < ds->FieldCount(); ++i) {
          const std::string nome = pl::UpperCase(ds->Fields(i)->FieldName());
          if (ForaDoCadastro(nome)) continue;
          const std::string v = nome + "=" + Texto(*ds->Fields(i)) + "|";
          linha += v;
          if (t.Regra || DasRegras(nome)) regra += v;
        }
        for (const pl::TField* f : chaves) {
          if (f->IsNull()) continue;
          const int ev = f->AsInteger();
          if (base && eventoBase != nullptr && !eventoBase->IsNull())
            e.basesDoCadastro[ev].emplace_back(eventoBase->AsInteger(),
                                               tipoBase == nullptr || tipoBase->IsNull() ? 0 : tipoBase->AsInteger(),
                                               linha);
          else
            cadastro[ev].push_back(linha);
          if (t.Regra || std::string_view(t.Nome) == "EVENTO") regras[ev].push_back(regra);
          if (std::string_view(t.Nome) == "EVENTOFORMULA") comFormula.insert(ev);
          if (processo != nullptr && !processo->IsNull()) processos[processo->AsInteger()].insert(ev);
        }
      }
    }
    // The names formulas read, for every event with a formula.
    if (!comFormula.empty() && pl::TabelaTemColunas("EVENTOFORMULACAMPO", {"NOME"})) {
      auto ds = pl::ExecutarSQL("SELECT * FROM EVENTOFORMULACAMPO ORDER BY NOME");
      std::string campos;
      for (ds->First(); !ds->Eof(); ds->Next()) campos += Linha(*ds, 0) + "\n";
      for (int ev : comFormula) cadastro[ev].push_back("EVENTOFORMULACAMPO:" + campos);
    }
    // The lawsuits that suspend an event's incidence: the lawsuit and its
    // incidences' rows.
    if (!processos.empty())
      for (const char* t : {"PROCESSOJUDADM", "EVENTOPROCESSO"}) {
        if (!pl::TabelaTemColunas(t, {"CODIGOPROCESSOJUDADM"})) continue;
        auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + t + " WHERE CODIGOEMPRESA = :E",
                                  pl::Variant(empresa));
        const pl::TField* processo = ds->FindField("CODIGOPROCESSOJUDADM");
        std::map<int, std::vector<std::string>> porProcesso;
        for (ds->First(); !ds->Eof(); ds->Next()) porProcesso[processo->AsInteger()].push_back(Linha(*ds, 0));
        for (auto& [p, linhas] : porProcesso) {
          const auto it = processos.find(p);
          if (it == processos.end()) continue;
          std::sort(linhas.begin(), linhas.end());
          std::string texto = std::string(t) + ":";
          for (const std::string& l : linhas) texto += l + "\n";
          for (int ev : it->second) cadastro[ev].push_back(texto);
        }
      }
    // As sets of rows: the order a table gives them in is none of it.
    auto juntar = [](std::vector<std::string>& linhas) {
      std::sort(linhas.begin(), linhas.end());
      std::string t;
      for (const std::string& l : linhas) t += l + "\n";
      return t;
    };
    for (auto& [ev, linhas] : cadastro) e.cadastros[ev] = std::move(linhas);
    for (auto& [ev, linhas] : regras) e.regras[ev] = juntar(linhas);
    LerFontesDosEventos(e, empresa);
  }
}

std::string TnEstadoResultados::Cadastro(const TnResultado& r, int evento) {
  LerCadastros(r.Empresa);
  TEmpresa& e = Da(r.Empresa);
  const auto it = e.cadastros.find(evento);
  const auto bases = e.basesDoCadastro.find(evento);
  if (it == e.cadastros.end() && bases == e.basesDoCadastro.end()) return "-";
  std::vector<std::string> linhas;
  if (it != e.cadastros.end()) linhas = it->second;
  // A base row of an event that gave nothing in the result (none of its
  // rows; for an average, in no result of the contract up to it) adds
  // nothing to it; the hour's price always counts.
  if (bases != e.basesDoCadastro.end()) {
    const TFontes& f = FontesDo(r);
    for (const auto& [base, tipo, linha] : bases->second)
      if (TipoDePreco(tipo) || f.Linhas.count(base) != 0 || (TipoDeMedia(tipo) && f.DoContrato.count(base) != 0))
        linhas.push_back(linha);
  }
  std::sort(linhas.begin(), linhas.end());
  std::string t;
  for (const std::string& l : linhas) t += l + "\n";
  return Resumo(t);
}

namespace {

// The kinds of calculation whose events a calculation of kind `tipo` in
// month `mes` may run: its own, and those the engine asks for some
// structures (the vacation's in a month with a receipt, the 13th's in
// December and in a termination, the monthly payroll's in the advance);
// none for a kind that runs every event (a collective agreement's).
std::set<int> TiposConsultados(int tipo, int mes) {
  if (tipo <= 0 || tipo == 7) return {};
  std::set<int> r = {tipo};
  if (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 15 || tipo == 60 || tipo == 61) {
    r.insert({20, 50, 52});
    if (mes == 12 || tipo == 60 || tipo == 61) r.insert({21, 22, 23});
    if (tipo == 61) r.insert(60);
  } else if (tipo == 8) {
    r.insert(1);
  } else if (tipo == 50 || tipo == 52) {
    r.insert(20);
  }
  return r;
}

}  // namespace

// What bounds each event's value: the events its bases take (by kind: the
// result's own values, the averages of the contract's months), the
// contract's launches of it, and whether anything else may give it one (no
// base row of a quantity unless its procedure values only what is
// launched, a formula of another kind than the hour's, a default fixed
// event); and the built-in events of the payroll-loan advance, which the
// run creates where missing and which give only what the contract's loan
// discounts.
void TnEstadoResultados::LerFontesDosEventos(TEmpresa& e, int empresa) {
  // The procedure of the launched value (quantity launched, or its fixed
  // bases, times the hour).
  constexpr int kProcedLancado = 2;
  // The procedures whose value is only what is launched or what the
  // event's bases give: the launched quantity at the hour's price (2), the
  // launched percentage of the value bases (75), the calculation value's
  // percentage of them (77), nothing but the launch (85), the calculation
  // value times the launched reference (93). (A value of 0 is never raised
  // to the event's minimum.)
  static const std::set<int> kSoLancadoOuBases = {2, 75, 77, 85, 93};
  std::set<int> comQuantidade, pelaBaseOuLancamento;
  auto ev = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOESTRUT, CODIGOPROCED FROM EVENTO");
  for (ev->First(); !ev->Eof(); ev->Next()) {
    const int evento = ev->Fields(0)->AsInteger();
    const std::string estrutura = Texto(*ev->Fields(1));
    if (estrutura == "01.02.05" || estrutura == "01.02.06") e.embutidos.insert(evento);
    const int proced = ev->Fields(2)->IsNull() ? -1 : ev->Fields(2)->AsInteger();
    if (proced == kProcedLancado) comQuantidade.insert(evento);
    if (kSoLancadoOuBases.count(proced) != 0) pelaBaseOuLancamento.insert(evento);
  }
  auto tc = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOTIPOCALC FROM EVENTOTIPOCALC");
  for (tc->First(); !tc->Eof(); tc->Next())
    e.tiposDoEvento[tc->Fields(0)->AsInteger()].insert(tc->Fields(1)->AsInteger());
  auto bs = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOEVENTOBASE, CODIGOTIPO FROM EVENTOBASE");
  for (bs->First(); !bs->Eof(); bs->Next()) {
    if (bs->Fields(1)->IsNull()) continue;
    const int evento = bs->Fields(0)->AsInteger(), base = bs->Fields(1)->AsInteger();
    const int tipo = bs->Fields(2)->IsNull() ? 0 : bs->Fields(2)->AsInteger();
    if (TipoDePreco(tipo)) continue;
    comQuantidade.insert(evento);
    (TipoDeMedia(tipo) ? e.mediasDoEvento : e.fontesDoEvento)[evento].insert(base);
  }
  auto fo = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOTIPO FROM EVENTOFORMULA");
  for (fo->First(); !fo->Eof(); fo->Next())
    if (fo->Fields(1)->IsNull() || !TipoDePreco(fo->Fields(1)->AsInteger()))
      e.semFonte.insert(fo->Fields(0)->AsInteger());
  auto fp = pl::ExecutarSQL("SELECT DISTINCT CODIGOEVENTO FROM EVENTOFIXOPADRAO");
  for (fp->First(); !fp->Eof(); fp->Next()) e.semFonte.insert(fp->Fields(0)->AsInteger());
  e.semFontePeloProcedimento = e.semFonte;
  for (const auto& [evento, regras] : e.regras) {
    if (comQuantidade.count(evento) == 0) e.semFonte.insert(evento);
    if (comQuantidade.count(evento) == 0 && pelaBaseOuLancamento.count(evento) == 0)
      e.semFontePeloProcedimento.insert(evento);
  }
  // The company's launches, which every contract of it takes.
  if (pl::TabelaTemColunas("EVENTOEMPRESA", {"CODIGOEMPRESA", "CODIGOEVENTO"})) {
    auto ds = pl::ExecutarSQL("SELECT DISTINCT CODIGOEVENTO FROM EVENTOEMPRESA WHERE CODIGOEMPRESA = :E",
                              pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) e.lancadosNaEmpresa.insert(ds->Fields(0)->AsInteger());
  }
  // The events launched for each contract: of a period, fixed (any month),
  // of a receipt's or a termination's movement (any).
  auto vr = pl::ExecutarSQL(
      "SELECT DISTINCT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E",
      pl::Variant(empresa));
  for (vr->First(); !vr->Eof(); vr->Next())
    e.lancadosNoPeriodo[DoisInteiros(*vr)].insert(vr->Fields(2)->AsInteger());
  for (const char* t : {"EVENTOFIXO", "FERIASMOVIM"}) {
    if (!pl::TabelaTemColunas(t, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEVENTO"})) continue;
    auto ds = pl::ExecutarSQL(std::string("SELECT DISTINCT CODIGOFUNCCONTR, CODIGOEVENTO FROM ") + t +
                                  " WHERE CODIGOEMPRESA = :E",
                              pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next())
      e.lancados[ds->Fields(0)->AsInteger()].insert(ds->Fields(1)->AsInteger());
  }
  if (pl::TabelaTemColunas("RESCISAOMOVIM", {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR", "CODIGOEVENTO"})) {
    auto ds = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = :E",
        pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next())
      e.movimentoDaRescisao[DoisInteiros(*ds)].insert(ds->Fields(2)->AsInteger());
  }
}

const TnEstadoResultados::TFontes& TnEstadoResultados::FontesDo(const TnResultado& r) {
  const std::vector<int> linhas = Eventos(r);  // reads the company's results
  TEmpresa& e = Da(r.Empresa);
  if (const auto it = e.fontes.find(r); it != e.fontes.end()) return it->second;
  if (!e.doContrato) {
    // Each contract's results: their competences and events.
    auto& m = e.doContrato.emplace();
    for (const auto& [chave, codigos] : e.eventosDoPeriodo) {
      const TPeriodo* p = Periodo(r.Empresa, chave.second);
      m[chave.first].emplace_back(p != nullptr ? p->Compet : 0, &codigos);
    }
    for (const auto& [chave, codigos] : e.eventosDaRescisao) {
      TnResultado x;
      x.Tipo = TnTipoResultado::Rescisao;
      x.Empresa = r.Empresa;
      x.Contrato = chave.first;
      x.Seq = chave.second;
      m[chave.first].emplace_back(Competencia(x), &codigos);
    }
    for (const TRecibo& x : Recibos(r.Empresa))
      if (const auto it = e.eventosDoRecibo.find(ChaveRecibo(x.Chave)); it != e.eventosDoRecibo.end())
        m[x.Chave.Contrato].emplace_back(Competencia(x.Chave), &it->second);
  }
  TFontes& f = e.fontes[r];
  // What is launched for it: its period's, the contract's fixed events, a
  // receipt's movements, a termination's own movement; its own values.
  if (const auto it = e.lancados.find(r.Contrato); it != e.lancados.end()) f.Lancados = it->second;
  if (const auto it = e.lancadosNoPeriodo.find({r.Contrato, r.Periodo}); it != e.lancadosNoPeriodo.end())
    f.Lancados.insert(it->second.begin(), it->second.end());
  if (r.Tipo == TnTipoResultado::Rescisao)
    if (const auto it = e.movimentoDaRescisao.find({r.Contrato, r.Seq}); it != e.movimentoDaRescisao.end())
      f.Lancados.insert(it->second.begin(), it->second.end());
  f.Linhas.insert(linhas.begin(), linhas.end());
  f.Fontes = f.Lancados;
  f.Fontes.insert(linhas.begin(), linhas.end());
  // The events of the contract's results up to its competence, which its
  // averages take (a later month is in no window of it).
  const pl::TDateTime ate = Competencia(r);
  if (const auto it = e.doContrato->find(r.Contrato); it != e.doContrato->end())
    for (const auto& [compet, codigos] : it->second)
      if (ate <= 0 || compet <= ate) f.DoContrato.insert(codigos->begin(), codigos->end());
  return f;
}

std::string TnEstadoResultados::RegrasDosOutros(const TnResultado& r, const std::set<int>& usados,
                                                bool anterior) {
  LerCadastros(r.Empresa);
  const TFontes& f = FontesDo(r);
  TEmpresa& e = Da(r.Empresa);
  const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
  const std::set<int> tipos = p != nullptr ? TiposConsultados(p->Tipo, pl::MonthOf(p->Compet)) : std::set<int>{};
  auto algum = [](const std::map<int, std::set<int>>& m, int evento, const std::set<int>& em) {
    const auto it = m.find(evento);
    return it != m.end() && std::any_of(it->second.begin(), it->second.end(),
                                        [&](int x) { return em.count(x) != 0; });
  };
  // The others' rules the result's calculation asked, of the events of its
  // kinds that could give it something: one not launched for it whose
  // bases took nothing (no value in its rows or launched, no month of the
  // contract with the averaged event) gives nothing in or out of it. So
  // does one whose procedure values only its launch or its bases; the
  // company's launches are every contract's. (`anterior`: as an earlier
  // version told them, for what it recorded; "2:" marks this one's.)
  const std::set<int>& semFonte = anterior ? e.semFonte : e.semFontePeloProcedimento;
  std::string t;
  for (const auto& [ev, regras] : e.regras) {
    if (usados.count(ev) != 0 || e.embutidos.count(ev) != 0) continue;
    if (!tipos.empty() && !algum(e.tiposDoEvento, ev, tipos)) continue;
    const bool podeDar = semFonte.count(ev) != 0 || f.Lancados.count(ev) != 0 ||
                         (!anterior && e.lancadosNaEmpresa.count(ev) != 0) ||
                         algum(e.fontesDoEvento, ev, f.Fontes) || algum(e.mediasDoEvento, ev, f.DoContrato);
    if (podeDar) t += std::to_string(ev) + ":" + regras;
  }
  return anterior ? Resumo(t + "#") : "2:" + Resumo(t + "#");
}

std::string TnEstadoResultados::Entradas(const TnResultado& r) {
  TEmpresa& e = Da(r.Empresa);
  if (!e.entradasLidas) {
    e.entradasLidas = true;
    auto s = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, "
        "DATAEFEITO, CODIGOSINDDISSIDIOEMP "
        "FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, DATAINICIAL, SEQ",
        pl::Variant(r.Empresa));
    for (s->First(); !s->Eof(); s->Next())
      e.salarios[s->Fields(0)->AsInteger()].push_back(
          {DataDe(*s->Fields(1)), Linha(*s, 1, 9), s->Fields(9)->IsNull() ? 0 : s->Fields(9)->AsInteger()});
    auto f = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO, "
        "CODIGOBENEF, CODIGOPROFTIPOAULA FROM EVENTOFIXO WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, "
        "CODIGOEVENTO, SEQ",
        pl::Variant(r.Empresa));
    for (f->First(); !f->Eof(); f->Next())
      e.fixos[f->Fields(0)->AsInteger()].emplace_back(Mes(DataDe(*f->Fields(1))), Mes(DataDe(*f->Fields(2))),
                                                      Linha(*f, 3));
    LerSomas(e.variaveis, SqlSomas("EVENTOVARIAVEL", "CODIGOFUNCCONTR, CODIGOPERCALCULO", false), r.Empresa,
             2, &DoisInteiros);
    auto md = pl::ExecutarSQL("SELECT DISTINCT CODIGOEVENTOBASE FROM EVENTOBASE WHERE CODIGOTIPO BETWEEN 61 AND 80");
    for (md->First(); !md->Eof(); md->Next()) e.mediados.insert(md->Fields(0)->AsInteger());
    const auto recibo = [](const pl::TnClientDataSet& ds) { return ChaveRecibo(ds); };
    LerSomas<TChaveRecibo>(
        e.feriasMovim,
        SqlSomas("FERIASMOVIM", "CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS", false),
        r.Empresa, 4, +recibo);
    LerSomas(e.rescisaoMovim, SqlSomas("RESCISAOMOVIM", "CODIGOFUNCCONTR, COMPLEMENTAR", false), r.Empresa, 2,
             &DoisInteiros);
  }
  // What was paid stays paid: a month's payroll (or its advance) whose
  // competence a draft of a collective agreement recalculates for the
  // contract does not read that agreement's salary rows; the draft pays
  // their difference, and it reads them.
  std::set<int> dosRascunhos;
  if (r.Tipo == TnTipoResultado::Periodo)
    if (const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
        p != nullptr && (p->Tipo == tncfNormal || p->Tipo == tncfAdiantSal))
      for (int codigo : PeriodosComResultado(r.Empresa, r.Contrato))
        if (const TPeriodo* q = Periodo(r.Empresa, codigo);
            q != nullptr && q->Tipo == tncfFolhaApurDifSalRascunhoCalc && q->Dissidio > 0 && q->Compet == p->Compet)
          dosRascunhos.insert(q->Dissidio);
  auto salario = [&](pl::TDateTime ate) {
    std::string t;
    if (const auto it = e.salarios.find(r.Contrato); it != e.salarios.end())
      for (const TEmpresa::TSalario& x : it->second)
        if (x.Desde <= ate && dosRascunhos.count(x.Dissidio) == 0) t += x.Linha + "\n";
    return "S:" + Resumo(t + "#", 12);
  };
  auto fixos = [&](pl::TDateTime compet) {
    std::string t;
    const pl::TDateTime m = Mes(compet);
    if (const auto it = e.fixos.find(r.Contrato); it != e.fixos.end())
      for (const auto& [de, ate, linha] : it->second)
        if ((de <= 0 || de <= m) && (ate <= 0 || ate >= m)) t += linha + "\n";
    return "F:" + Resumo(t + "#", 12);
  };
  auto de = [](const auto& m, const auto& k) {
    const auto it = m.find(k);
    return it == m.end() ? std::string("~") : it->second;
  };
  // What it read of the person's other contracts (their results of its
  // month, or none): only when it has some, so that a result of a contract
  // alone, or recorded before, keeps its digest.
  auto outros = [&]() -> std::string {
    if (OutrosContratos(r.Empresa, r.Contrato).empty()) return {};
    std::string t;
    for (const TnResultado& x : DosOutrosContratos(r))
      t += std::to_string(static_cast<int>(x.Tipo)) + "/" + std::to_string(x.Empresa) + "/" +
           std::to_string(x.Contrato) + "/" + std::to_string(x.Periodo) + "/" +
           std::to_string(Dia(x.DataInicial)) + "/" + std::to_string(Dia(x.DataInicialFerias)) + "/" +
           std::to_string(x.Seq) + ":" + Versao(x) + "\n";
    return ";X:" + Resumo(t + "#", 8);
  };
  // A termination registering another contract one way: that contract's
  // month it takes, calculated before or after it, or none yet; the same of
  // the advance and the 13th with the other's termination of their month.
  auto depois = [&]() -> std::string {
    if (r.Tipo == TnTipoResultado::Periodo) {
      const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
      if (p == nullptr || !AntesDasRescisoes(p->Tipo)) return {};
    } else if (r.Tipo != TnTipoResultado::Rescisao || r.Seq != 0) {
      return {};
    }
    bool umSentido = false;
    for (const auto& [eo, ko] : OutrosContratos(r.Empresa, r.Contrato))
      umSentido = umSentido || UmSentido(r.Empresa, r.Contrato, eo, ko);
    if (!umSentido) return {};
    std::string t;
    for (const TnResultado& x : DosOutrosContratosDepois(r))
      t += std::to_string(x.Empresa) + "/" + std::to_string(x.Contrato) + "/" + std::to_string(x.Periodo) +
           ":" + Versao(x) + "\n";
    return ";Y:" + Resumo(t + "#", 8);
  };
  const TContrato* contrato = Contrato(r.Empresa, r.Contrato);
  const pl::TDateTime demissao = contrato != nullptr ? contrato->Demissao : 0;
  const std::string lidas = EntradasLidas(r);
  switch (r.Tipo) {
    case TnTipoResultado::Periodo:
    case TnTipoResultado::ForaDoPeriodo: {
      const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
      // The dismissal as the period sees it: before it, inside it (its
      // date) or none.
      std::string d = "-";
      if (p != nullptr && demissao > 0)
        d = demissao < p->Inicio ? "antes" : demissao <= p->Fim ? Dma(demissao) : "-";
      if (r.Tipo == TnTipoResultado::ForaDoPeriodo) return "D:" + Resumo(d, 12);
      if (p == nullptr) return "P:-";
      // A month's payroll shows the receipts its dates touch: one entered,
      // moved into it or out of it changes what it reads.
      std::string ferias;
      if (Mensal(p->Tipo)) {
        Recibos(r.Empresa);
        for (const TRecibo& x : e.recibos)
          if (x.Chave.Contrato == r.Contrato && x.TipoRecibo != 3 && x.Chave.DataInicialFerias <= p->Fim &&
              x.Fim >= p->Inicio)
            ferias += e.reciboTexto[ChaveRecibo(x.Chave)] + std::to_string(Dia(x.Chave.DataInicial)) + "/" +
                      std::to_string(Dia(x.Chave.DataInicialFerias)) + "/" + std::to_string(x.Chave.Seq) +
                      "\n";
      }
      return "P:" + Resumo(e.periodoTexto[r.Periodo], 12) + ";" + salario(p->Fim) +
             ";L:" + Resumo(de(e.variaveis, std::make_pair(r.Contrato, r.Periodo)), 12) + ";" +
             fixos(p->Compet) + ";D:" + Resumo(d, 12) + ";V:" + Resumo(ferias + "#", 12) + lidas + outros() +
             depois();
    }
    case TnTipoResultado::Recibo: {
      Recibos(r.Empresa);
      const auto it = e.reciboTexto.find(ChaveRecibo(r));
      if (it == e.reciboTexto.end()) return "R:-";
      const TRecibo* recibo = ReciboDe(r);
      const pl::TDateTime fim = recibo != nullptr ? recibo->Fim : r.DataInicialFerias;
      return "R:" + Resumo(it->second, 12) + ";L:" + Resumo(de(e.feriasMovim, ChaveRecibo(r)), 12) + ";" +
             salario(fim) + ";" + fixos(r.DataInicialFerias) + lidas + outros();
    }
    case TnTipoResultado::Provisao: {
      // The salary and the fixed events of its month, the dismissal (one
      // after the month's end is none to it), and which of the month's
      // results it found: one calculated after it (or taken away) changes
      // what it provisions.
      const pl::TDateTime mes = Mes(r.DataInicial), fimDoMes = pl::DateOf(pl::EndOfTheMonth(mes));
      std::string doMes;
      for (const TnResultado& x : DaProvisao(r))
        if (x.Tipo != TnTipoResultado::Provisao)
          doMes += std::to_string(static_cast<int>(x.Tipo)) + "/" + std::to_string(x.Periodo) + "/" +
                   std::to_string(Dia(x.DataInicial)) + "/" + std::to_string(Dia(x.DataInicialFerias)) + "/" +
                   std::to_string(x.Seq) + "\n";
      return salario(fimDoMes) + ";" + fixos(mes) + ";D:" +
             Resumo(demissao > 0 && demissao <= fimDoMes ? Dma(demissao) : "-", 12) + ";Q:" + Resumo(doMes + "#", 8) +
             lidas;
    }
    case TnTipoResultado::Rescisao: {
      Rescisoes(r.Empresa);
      const auto it = e.rescisaoTexto.find({r.Contrato, r.Seq});
      if (it == e.rescisaoTexto.end()) return "R:-";
      const TRescisao* rescisao = RescisaoDe(r);
      const pl::TDateTime data = rescisao != nullptr ? rescisao->Data : 0;
      const int tipo = rescisao != nullptr ? rescisao->Tipo : 0;
      std::string movimento = de(e.rescisaoMovim, std::make_pair(r.Contrato, r.Seq));
      // A complement of another kind than other amounts (4) reads, of each
      // event, the movement of the contract's latest paid row: the
      // termination's (COMPLEMENTAR 0) and the other complements' too.
      if (r.Seq > 0 && tipo != 4)
        for (const TRescisao& x : e.rescisoes)
          if (x.Contrato == r.Contrato && x.Complementar != r.Seq)
            movimento += "|" + std::to_string(x.Complementar) + ":" +
                         de(e.rescisaoMovim, std::make_pair(r.Contrato, x.Complementar));
      return "R:" + Resumo(it->second, 12) + ";L:" + Resumo(movimento, 12) + ";" + salario(data) + ";" +
             fixos(data) + ";D:" + Resumo(demissao > 0 ? Dma(demissao) : "-", 12) + lidas + outros() +
             depois();
    }
  }
  return {};
}

std::string TnEstadoResultados::ParteAnterior(const TnResultado& r, char parte) {
  tAnterior_ = parte == 'T';
  std::string entradas;
  try {
    entradas = Entradas(r);
  } catch (...) {
    tAnterior_ = false;
    throw;
  }
  tAnterior_ = false;
  for (const std::string& p : pl::StrToStrArray(entradas, ";"))
    if (p.size() >= 2 && p[0] == parte && p[1] == ':') return p.substr(2);
  return "-";
}

std::string TnEstadoResultados::EntradasLidas(const TnResultado& r) {
  TEmpresa& e = Da(r.Empresa);
  if (!e.lidasLidas) {
    e.lidasLidas = true;
    // The rows the calculation's cursors read of a contract, each with the
    // dates that say which results read it.
    auto ler = [&](std::map<int, std::vector<TLinhaDatada>>& destino, const std::string& sql, int datas) {
      auto ds = pl::ExecutarSQL(sql, pl::Variant(r.Empresa));
      for (ds->First(); !ds->Eof(); ds->Next()) {
        TLinhaDatada l;
        l.De = datas > 0 ? DataDe(*ds->Fields(1)) : 0;
        l.Ate = datas > 1 ? DataDe(*ds->Fields(2)) : 0;
        l.Outra = datas > 2 ? DataDe(*ds->Fields(3)) : 0;
        l.Texto = Linha(*ds, 1);
        destino[ds->Fields(0)->AsInteger()].push_back(std::move(l));
      }
    };
    // The leaves (from the leave to its end, sent or expected); the
    // vacation's are its receipt's, read as the receipt.
    ler(e.afastamentos,
        "SELECT A.CODIGOFUNCCONTR, A.DATAAFAST, COALESCE(A.DATATERMINO, A.DATAPREVTERMINO), A.DATATERMINO, "
        "A.DATAPREVTERMINO, A.SEQ, A.QTDEHORAFALTA, A.CODIGOSIT, A.DIASLICMEDICA, A.PERDEVALETRANSP, "
        "A.QTDEVALETRANSP, A.PERDEDSR, A.PERDEFERIAS, A.PERDE13, A.EXAMERETORNO, A.DATAPARTO, "
        "A.ENVIARDATATERMINOESOCIAL FROM AFASTAMENTO A JOIN SITUACAO B ON B.CODIGOSIT = A.CODIGOSIT "
        "WHERE A.CODIGOEMPRESA = :E AND B.TIPOSIT NOT IN ('02', '07') "
        "ORDER BY A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ",
        2);
    // The dependants (certificate delivered, written off, born).
    ler(e.dependentes,
        "SELECT CODIGOFUNCCONTR, ENTREGACERT, DATABAIXA, DATANASC, CODIGODEPEND, PARENTESCO, IDADELIMSALFAM, "
        "IDADELIMIR, DATAVACIN, CONTROLEVACIN, IDADELIMCRECHE, IDADEMINCRECHE, FORMACONTROLEIR "
        "FROM DEPENDENTE WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, CODIGODEPEND",
        3);
    // Another employer's bases and withholdings, over their competences:
    // those of the month's payroll, of the 13th and of the vacation, each
    // read by its own result (a row that holds none of them is not read).
    const std::string bases = "SELECT CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, ";
    const std::string onde = " FROM BASEOUTROCONTR WHERE CODIGOEMPRESA = :E AND ";
    const std::string ordem = " ORDER BY CODIGOFUNCCONTR, COMPETINICIAL";
    ler(e.basesMensal,
        bases + "INSSBASEMENSAL, INSSRETIDOMENSAL, IRRFBASEMENSAL, IRRFRETIDOMENSAL" + onde +
            "COALESCE(INSSBASEMENSAL, INSSRETIDOMENSAL, IRRFBASEMENSAL, IRRFRETIDOMENSAL) IS NOT NULL" +
            ordem,
        2);
    ler(e.bases13,
        bases + "INSSBASE13, INSSRETIDO13, IRRFBASE13, IRRFRETIDO13" + onde +
            "COALESCE(INSSBASE13, INSSRETIDO13, IRRFBASE13, IRRFRETIDO13) IS NOT NULL" + ordem,
        2);
    ler(e.basesFerias,
        bases + "INSSBASEFERIAS, INSSRETIDOFERIAS, IRRFBASEFERIAS, IRRFRETIDOFERIAS" + onde +
            "COALESCE(INSSBASEFERIAS, INSSRETIDOFERIAS, IRRFBASEFERIAS, IRRFRETIDOFERIAS) IS NOT NULL" +
            ordem,
        2);
    // The other contracts registered, either way (the one registered has
    // its tax rows written with the person's sum by the other), and the
    // multiple employments of its CPF, over their competences.
    ler(e.outrosRegistros,
        "SELECT CODIGOFUNCCONTR, TIPOOUTRO, CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO, SEQ, ORDEMCALCULO FROM "
        "FUNCOUTROCONTR WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, SEQ",
        0);
    ler(e.outrosRegistros,
        "SELECT CODIGOFUNCCONTROUTRO, CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOOUTRO, SEQ FROM FUNCOUTROCONTR "
        "WHERE CODIGOEMPRESAOUTRO = :E AND CODIGOFUNCCONTROUTRO IS NOT NULL "
        "ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ",
        0);
    auto mv = pl::ExecutarSQL(
        "SELECT M.CODIGOFUNCCONTR, M.COMPETINI, M.COMPETFIM, O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, "
        "O.COMPETINI, O.COMPETFIM, O.TIPOVINCULO, O.ORDEMCALCULO FROM MULTIPLOVINCULOFUNC M "
        "JOIN MULTIPLOVINCULOFUNC O ON O.INSCRFEDERAL = M.INSCRFEDERAL "
        "AND O.TIPOMULTVINCULO = M.TIPOMULTVINCULO WHERE M.CODIGOEMPRESA = :E "
        "ORDER BY M.CODIGOFUNCCONTR, O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, O.COMPETINI",
        pl::Variant(r.Empresa));
    for (mv->First(); !mv->Eof(); mv->Next()) {
      TLinhaDatada l;
      l.De = Mes(DataDe(*mv->Fields(5)));
      l.Ate = Mes(DataDe(*mv->Fields(6)));
      l.Texto = "MV|" + Linha(*mv, 3);
      e.outrosRegistros[mv->Fields(0)->AsInteger()].push_back(std::move(l));
    }
    // What the calculation reads of the contract's row and of its contract
    // type (an apprentice's FGTS, what it calculates: the type's rules, not
    // its code); the advance's share only the advance reads.
    auto cad = pl::ExecutarSQL(
        "SELECT F.CODIGOFUNCCONTR, F.RECEBEADTO, F.PERCADTO, F.CATEGORIA, F.CATEGESOCIAL, F.FORMACALCULO, "
        "F.OPTANTEFGTS, F.DATAOPCAOFGTS, F.RECEBE13SAL, F.CODIGOCATEG, "
        "T.CATEGORIA, T.CALCULAINSS, T.CALCULAIRRF, T.CALCULAFGTS, T.PERCFGTS, T.PERCADICFGTS, T.CALCULAPIS, "
        "T.CODIGOTABINSS, T.CALCULAINSSEMP, T.PROPORCCALCULO13DIA, T.PROPORCCALCULOFERIASDIA FROM "
        "FUNCCONTRATO F "
        "LEFT JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = :E",
        pl::Variant(r.Empresa));
    for (cad->First(); !cad->Eof(); cad->Next())
      e.cadastro[cad->Fields(0)->AsInteger()] = {Linha(*cad, 3),
                                                 Texto(*cad->Fields(1)) + "|" + Texto(*cad->Fields(2))};
    // The dependants' periods of IR dependence and their school attendance
    // by competence.
    ler(e.dependPerIR,
        "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGODEPEND FROM DEPENDPERIR WHERE CODIGOEMPRESA = :E "
        "ORDER BY CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL",
        2);
    ler(e.dependEduc,
        "SELECT CODIGOFUNCCONTR, COMPET, CODIGODEPEND, FREQUENCIA FROM DEPENDEDUC WHERE CODIGOEMPRESA = :E "
        "ORDER BY CODIGOFUNCCONTR, COMPET, CODIGODEPEND",
        1);
    // The acquisition periods, as the receipts', the termination's and the
    // provisions' cursors read them; not who changed them nor when (the
    // runs write those as they open and close periods).
    auto pa = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DATALIMPGTO, COALESCE(DIASJAPAGOS, 0), "
        "COALESCE(DIASABONO, 0), COALESCE(DIASFALTAS, 0), COALESCE(DIASAFAST, 0), COALESCE(DIASLICREM, 0), "
        "COALESCE(DIASLICMATERN, 0), COALESCE(DIASSERVMILIT, 0) FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E "
        "ORDER BY CODIGOFUNCCONTR, DATAINICIAL",
        pl::Variant(r.Empresa));
    for (pa->First(); !pa->Eof(); pa->Next()) {
      TLinhaDatada l;
      l.De = DataDe(*pa->Fields(1));
      l.Ate = DataDe(*pa->Fields(2));
      const int k = pa->Fields(0)->AsInteger();
      std::string todas;
      for (int i = 1; i < pa->FieldCount(); ++i) todas += Texto(*pa->Fields(i)) + "|";
      l.Texto = Texto(*pa->Fields(1));
      e.inicioDosPeriodosAquis[k].push_back(l);
      l.Texto += "|" + Texto(*pa->Fields(2));
      e.fimDosPeriodosAquis[k].push_back(l);
      l.Texto = std::move(todas);
      e.periodosAquis[k].push_back(std::move(l));
    }
  }
  if (!e.tabelasLidas) {
    e.tabelasLidas = true;
    // The official tables as the calculation takes them (the latest start
    // not after its date), and the company's RAT and FAP by establishment
    // and by other company, with its GPS tables, that its charges read.
    LerVigentes(e.inss,
                "SELECT CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAINSS "
                "ORDER BY CODIGOTABINSS, DATAINICIAL, LIMITEDE",
                1, false);
    LerVigentes(e.salarioMinimo,
                "SELECT CODIGOTABINSS, DATAINICIAL, SALARIOMINIMO, SALARIOMINIMO2 FROM TABELAINSSPER "
                "ORDER BY CODIGOTABINSS, DATAINICIAL",
                1, false);
    LerVigentes(e.irrf,
                "SELECT 'T', DATAINICIAL, DEDUCAODEPEND, VALORMINIMORETENCAO, VALORMINIMOIMPOSTO, "
                "DEDUCAOSIMPLIFICADA, VALORMINRECOL, VALORMINRECOL13 FROM TABELAIRRF ORDER BY DATAINICIAL",
                1, false);
    LerVigentes(e.irrf,
                "SELECT TIPOALIQUOTA, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAIRRF "
                "ORDER BY TIPOALIQUOTA, DATAINICIAL, LIMITEDE",
                1, false);
    LerVigentes(e.irrf,
                "SELECT 'R', DATAINICIAL, DATAFINAL, LIMITEISENCAO, REDUCAOMAXIMA, LIMITEREDUCAO, PARCELAREDUCAO, "
                "FATORREDUCAO FROM REDUCAOIRRF ORDER BY DATAINICIAL",
                1, false);
    LerVigentes(e.salFam,
                "SELECT CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, VALORQUOTA FROM FAIXASALFAM "
                "ORDER BY CODIGOTABINSS, DATAINICIAL, LIMITEDE",
                1, false);
    const pl::Variant empresa(r.Empresa);
    LerVigentes(e.rat,
                "SELECT 'E', CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT FROM INTEGRACAOFAPESTAB "
                "WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB, ANO, MES",
                2, true, empresa);
    LerVigentes(e.rat,
                "SELECT 'O', CODIGOOUTEMP, ANO, MES, PERCENTUALFAP, PERCENTUALRAT FROM INTEGRACAOFAPOUTEMP "
                "WHERE CODIGOEMPRESA = :E ORDER BY CODIGOOUTEMP, ANO, MES",
                2, true, empresa);
    LerVigentes(e.rat,
                "SELECT 'G', CODIGOTABGPS, DATAINICIAL, PERCPARTEEMP, PERCPARTESAT, PERCPARTETERC, PERCACRESCFAP, "
                "PERCENTFINANC, PERCDIRAUTON, PERCISENCAOFILANT, CODIGOFPAS FROM GPS WHERE CODIGOEMPRESA = :E "
                "ORDER BY CODIGOTABGPS, DATAINICIAL",
                2, false, empresa);
    auto op = pl::ExecutarSQL("SELECT COMPETOPCAOCALCPATRONAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E", empresa);
    if (!op->Eof()) e.opcaoPatronal = Mes(DataDe(*op->Fields(0)));
    // The options the calculation's cursors read: not who is calculating,
    // nor the accounting's, the files' or the eSocial's columns.
    auto cfg = pl::ExecutarSQL(
        "SELECT PGTOADMMENS, PGTODEMMENS, PAGAFERIADO, PERDEDSRFALTAS, HORASNOT5230, ESCALAMENSALHOR, VACINFREQ, "
        "SEPDSRMENS, FOLHAHORADIA, VALORARRED, UTILVALETRANSP, UTILRATEIO, RATEIOGERENCIAL, PERCPIS, SALFAMADMDEM, "
        "UTILCALCPROF, CALCULOFALTAS, HORANORMALCRITRAT, UTILREFEICAO, PGTOFOLHAMENSALADTO, "
        "SEPDSRHRMENSFER, CODIGOANUIDADE, SISTEMAANUIDADE, ANUIDADETEMPOSERVICO, SEPARARHORASAPT, "
        "SEPARARFERIASIND, PAGAFASTMENSALISTA, ESCALAMENSALPROF, UTILBENEFICIO, CODIGOASSIDUIDADE, "
        "UTILFAIXAREMUN, UTILOBRATOMADORTABFERIADO, PAGASALFAMINTERMITENTE, FORMACALCTROCAESCALAMES, "
        "CONSIDERAREDUCAO13MEDIA, COMPETOPCAOCALCPATRONAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
        empresa);
    // How the month of an admission and of a dismissal is paid: read by
    // that month alone.
    e.opcoesEmpresa = cfg->Eof() ? std::string("-") : Linha(*cfg, 2);
    if (!cfg->Eof()) {
      e.opcaoAdmissao = Texto(*cfg->Fields(0));
      e.opcaoDemissao = Texto(*cfg->Fields(1));
    }
    auto sistema = pl::ExecutarSQL("SELECT FORMACALCFER13SAL FROM OPCAOSISTEMA");
    e.opcoesEmpresa += "|" + (sistema->Eof() ? std::string("-") : Linha(*sistema, 0));
    LerVigentes(e.opcoesPorData,
                "SELECT 'O', DATAOPCAO, ATIVCOMCOMITANTE, PORTEEMP FROM CFGEMPRESAMOXOPCAO WHERE CODIGOEMPRESA = :E "
                "ORDER BY DATAOPCAO",
                1, false, empresa);
    auto estab = pl::ExecutarSQL(
        "SELECT B.CODIGOESTAB, B.TIPOINSCR, C.CODIGOTABGPS FROM ESTAB B LEFT JOIN CFGESTABMOX C ON C.CODIGOEMPRESA "
        "= B.CODIGOEMPRESA AND C.CODIGOESTAB = B.CODIGOESTAB WHERE B.CODIGOEMPRESA = :E ORDER BY 1",
        empresa);
    for (estab->First(); !estab->Eof(); estab->Next())
      e.estabelecimentos[estab->Fields(0)->AsInteger()] = Linha(*estab, 1);
    auto lot = pl::ExecutarSQL(
        "SELECT CODIGOESTAB, COMPETINICIAL, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO FROM "
        "CFGESTABMOXLOTACAO WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB, COMPETINICIAL",
        empresa);
    for (lot->First(); !lot->Eof(); lot->Next()) {
      TLinhaDatada l;
      l.De = Mes(DataDe(*lot->Fields(1)));
      l.Texto = Linha(*lot, 1);
      e.lotacoes[lot->Fields(0)->AsInteger()].push_back(std::move(l));
    }
    auto local = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E ORDER BY 1, 2",
        empresa);
    for (local->First(); !local->Eof(); local->Next())
      e.locais[local->Fields(0)->AsInteger()].emplace_back(DataDe(*local->Fields(1)), local->Fields(2)->AsInteger());
    LerVigentes(e.acrescimoSat,
                "SELECT 'S', COMPET, PERC15ANOS, PERC20ANOS, PERC25ANOS, PERC15ANOSCOOP, PERC20ANOSCOOP, "
                "PERC25ANOSCOOP, PERC15ANOSTOM, PERC20ANOSTOM, PERC25ANOSTOM FROM ACRESCIMOSAT ORDER BY COMPET",
                1, false);
    auto nocivo = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR FROM FUNCADICIONAL WHERE CODIGOEMPRESA = :E AND AGENTENOCIVO IS NOT NULL "
        "AND AGENTENOCIVO <> ''",
        empresa);
    for (nocivo->First(); !nocivo->Eof(); nocivo->Next()) e.agenteNocivo.insert(nocivo->Fields(0)->AsInteger());
  }
  // What the result's calculation sees: its competence, the dates its rows
  // cover, the payment's month.
  pl::TDateTime compet = 0, inicio = 0, fim = 0, pgto = 0, pagamento = 0;
  int tipoPeriodo = 0;
  bool decimo = false, semImpostos = false;
  switch (r.Tipo) {
    case TnTipoResultado::Periodo: {
      const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
      if (p == nullptr) return {};
      compet = p->Compet;
      inicio = p->Inicio;
      fim = p->Fim;
      pgto = Mes(p->Pgto);
      pagamento = p->Pgto;
      tipoPeriodo = p->Tipo;
      // The 13th reads the year: its leaves, its months.
      decimo = p->Tipo == 20 || p->Tipo == 21 || p->Tipo == 23;
      // The salary's advance and the 13th's first instalment withhold no
      // INSS and no IRRF: no other contract or other employer's base is
      // theirs to read (their dependants they show).
      semImpostos = p->Tipo == 8 || p->Tipo == 20;
      if (decimo) inicio = pl::EncodeDate(pl::YearOf(compet), 1, 1);
      break;
    }
    case TnTipoResultado::Recibo:
      if (const TRecibo* x = ReciboDe(r)) {
        compet = Mes(r.DataInicialFerias);
        inicio = r.DataInicial;  // the acquisition period's leaves
        fim = x->Fim;
        pgto = Mes(x->Pgto);
        pagamento = x->Pgto;
      }
      break;
    case TnTipoResultado::Rescisao:
      if (const TRescisao* x = RescisaoDe(r)) {
        compet = Mes(x->Data);
        inicio = 1;  // every leave before it
        fim = x->Data;
        pgto = Mes(x->Pgto);
        pagamento = x->Pgto;
      }
      break;
    case TnTipoResultado::Provisao:
      // The 13th's provision reads its year; the vacation's, every
      // acquisition period still owed.
      compet = Mes(r.DataInicial);
      fim = pl::DateOf(pl::EndOfTheMonth(compet));
      inicio = r.Seq == 70 ? pl::EncodeDate(pl::YearOf(compet), 1, 1) : 1;
      decimo = r.Seq == 70;
      semImpostos = true;
      break;
    case TnTipoResultado::ForaDoPeriodo:
      return {};
  }
  if (compet <= 0 || fim <= 0) return {};
  auto linhas = [&](const std::map<int, std::vector<TLinhaDatada>>& m, auto le) {
    std::string t;
    if (const auto it = m.find(r.Contrato); it != m.end())
      for (const TLinhaDatada& l : it->second)
        if (le(l)) t += l.Texto + "\n";
    return t;
  };
  auto resumo = [](const std::string& t) { return Resumo(t + "#", 5); };
  // (Five digits each: the record's column holds 400 characters.)
  // A leave touching its dates.
  const std::string afastamentos = resumo(linhas(
      e.afastamentos, [&](const TLinhaDatada& l) { return l.De <= fim && (l.Ate <= 0 || l.Ate >= inicio); }));
  // A dependant as the cursor takes one: its certificate delivered by the
  // competence, born by the end, not written off before it.
  std::string lidosDependentes = linhas(e.dependentes, [&](const TLinhaDatada& l) {
    return l.De > 0 && Mes(l.De) <= compet && l.Outra > 0 && l.Outra <= fim && (l.Ate <= 0 || l.Ate >= fim);
  });
  // Their periods of IR dependence holding the competence, and the school
  // attendance of the latest competence before it (added only when there
  // are any: a result recorded before keeps its digest).
  const std::string periodosIR = linhas(e.dependPerIR, [&](const TLinhaDatada& l) {
    return l.De > 0 && l.Ate > 0 && l.De <= compet && l.Ate >= compet;
  });
  pl::TDateTime escola = 0;
  if (const auto it = e.dependEduc.find(r.Contrato); it != e.dependEduc.end())
    for (const TLinhaDatada& l : it->second)
      if (l.De < compet && l.De > escola) escola = l.De;
  const std::string frequencia =
      escola > 0 ? linhas(e.dependEduc, [&](const TLinhaDatada& l) { return l.De == escola; }) : std::string();
  if (!periodosIR.empty() || !frequencia.empty()) lidosDependentes += "IR|" + periodosIR + "ED|" + frequencia;
  const std::string dependentes = resumo(lidosDependentes);
  // Another employer's base of the competence or of the payment's month,
  // of what the result pays (a termination pays all three); as the cursor,
  // a range without its end is in force from its start onward.
  auto daCompetencia = [&](const TLinhaDatada& l) {
    const pl::TDateTime de = Mes(l.De), ate = Mes(l.Ate);
    return (de <= compet || (pgto > 0 && de <= pgto)) &&
           (ate <= 0 || ate >= compet || (pgto > 0 && ate >= pgto));
  };
  std::string bases;
  if (r.Tipo == TnTipoResultado::Rescisao)
    bases = linhas(e.basesMensal, daCompetencia) + linhas(e.bases13, daCompetencia) +
            linhas(e.basesFerias, daCompetencia);
  else
    bases = linhas(r.Tipo == TnTipoResultado::Recibo ? e.basesFerias
                   : decimo                          ? e.bases13
                                                     : e.basesMensal,
                   daCompetencia);
  bases = resumo(bases);
  const std::string outros = resumo(linhas(e.outrosRegistros, [&](const TLinhaDatada& l) {
    return l.De <= 0 || (l.De <= compet && (l.Ate <= 0 || l.Ate >= compet));
  }));
  // The admission as the result sees it: before its dates, inside them (a
  // 13th, the month and whether it makes the month's twelfth) or after.
  std::string admissao = "-";
  if (const TContrato* c = Contrato(r.Empresa, r.Contrato); c != nullptr && c->Admissao > 0) {
    const pl::TDateTime a = c->Admissao;
    if (r.Tipo != TnTipoResultado::Periodo)
      admissao = Dma(a);
    else if (a < inicio)
      admissao = "antes";
    else if (a > fim)
      admissao = "depois";
    else if (decimo)
      admissao = pl::FormatDateTime("mm", a) +
                 (pl::DateOf(pl::EndOfTheMonth(a)) - pl::DateOf(a) + 1 >= 15 ? "+" : "-");
    else
      admissao = Dma(a);
  }
  std::string cadastro;
  if (const auto it = e.cadastro.find(r.Contrato); it != e.cadastro.end())
    cadastro =
        it->second.first + (r.Tipo == TnTipoResultado::Periodo && Periodo(r.Empresa, r.Periodo)->Tipo == 8
                                ? it->second.second
                                : std::string());
  const bool provisao = r.Tipo == TnTipoResultado::Provisao;
  // (A provision takes no dependant.)
  std::string r2 = ";A:" + afastamentos + (provisao ? "" : ";N:" + dependentes) + ";I:" + Resumo(admissao, 5) +
                   ";C:" + resumo(cadastro);
  // (A 13th paid before the other contract was registered stays paid: the
  // December road pays back what exceeds the sum's contribution.)
  if (!semImpostos) r2 += (decimo ? "" : ";O:" + outros) + ";B:" + bases;
  // What the 13th read of its year's months (its averages): which had a
  // result with entries of the contract, and which had none. Absence is a
  // read: a month calculated after it for the first time, its entries
  // late, changes what its averages take. (The first instalment, half the
  // salary, takes none.)
  // What the 13th read of its year's months (its averages): which had a
  // result with entries of the contract, or with a fixed event an average
  // takes (a base of type 61 to 80 of some event), and which had none.
  auto mediaNoMes = [&](int codigo, const TPeriodo& q) {
    if (e.eventosPeriodo.count({r.Contrato, codigo}) == 0 && e.partesPeriodo.count({r.Contrato, codigo}) == 0)
      return false;
    if (e.variaveis.count({r.Contrato, codigo}) != 0) return true;
    if (const auto it = e.fixos.find(r.Contrato); it != e.fixos.end())
      for (const auto& [de, ate, linha] : it->second)
        if ((de <= 0 || de <= q.Compet) && (ate <= 0 || ate >= q.Compet) &&
            e.mediados.count(std::atoi(linha.c_str())) != 0)
          return true;
    return false;
  };
  auto mesesLidos = [&](pl::TDateTime de, pl::TDateTime ate) {
    Versao({TnTipoResultado::Periodo, r.Empresa, r.Contrato});
    std::string meses;
    for (const auto& [codigo, q] : Periodos(r.Empresa))
      if (Mensal(q.Tipo) && q.Compet >= de && q.Compet < ate && mediaNoMes(codigo, q))
        meses += std::to_string(Dia(q.Compet)) + ",";
    return resumo(meses);
  };
  if (decimo && !semImpostos) r2 += ";M:" + mesesLidos(inicio, compet);
  // The 13th's provision the same, its own month included.
  if (decimo && provisao) r2 += ";M:" + mesesLidos(inicio, Mes(pl::IncMonth(compet, 1)));
  // The official tables' rows it used: the INSS's and the minimum wage's of
  // its end, the IRRF's of its payment, the family allowance's of a month or
  // a termination; and the company's RAT, FAP and GPS rates of its
  // competence, once its charges are calculated with it (the advance and the
  // 13th's first instalment withhold and charge nothing).
  // The establishments of the contract in its competence's month: the one
  // it began it in and those it was transferred to by its end.
  std::set<int> estabs;
  if (const auto it = e.locais.find(r.Contrato); it != e.locais.end()) {
    int antes = 0;
    for (const auto& [desde, estab] : it->second)
      if (desde <= fim) {
        if (desde <= compet) antes = estab;
        else estabs.insert(estab);
      }
    if (antes > 0) estabs.insert(antes);
  }
  // The RAT and FAP of those establishments, the other companies' and the
  // GPS tables ("E" before the digest; an earlier version's, without it,
  // took every establishment's: ParteAnterior).
  auto rat = [&] {
    if (tAnterior_) return resumo(EmVigor(e.rat, fim));
    const std::string todas = EmVigor(e.rat, fim);
    std::string t;
    for (std::size_t i = 0, fimDaLinha; i < todas.size(); i = fimDaLinha + 1) {
      fimDaLinha = std::min(todas.find('\n', i), todas.size());
      const std::string_view l(todas.data() + i, fimDaLinha - i);
      // (A contract with no establishment recorded keeps them all.)
      if (l.starts_with("E/") && !estabs.empty() && estabs.count(std::atoi(todas.c_str() + i + 2)) == 0)
        continue;
      t.append(l).append("\n");
    }
    return "E" + resumo(t);
  };
  if (!semImpostos) {
    const pl::TDateTime dataIRRF = pagamento > 0 ? pagamento : fim;
    r2 += ";J:" + resumo(EmVigor(e.inss, fim)) + ";U:" + resumo(EmVigor(e.salarioMinimo, fim)) +
          ";K:" + resumo(EmVigor(e.irrf, dataIRRF));
    if (r.Tipo == TnTipoResultado::Rescisao || Mensal(tipoPeriodo)) r2 += ";H:" + resumo(EmVigor(e.salFam, fim));
    if (r.Tipo != TnTipoResultado::Recibo && e.opcaoPatronal > 0 && compet >= e.opcaoPatronal)
      r2 += ";T:" + rat();
  }
  // A provision's charges take the company's rates of its month, whatever
  // the option of the employer's step.
  if (provisao) r2 += ";T:" + rat();
  // The company's options as the calculation takes them (those of a date,
  // in force at its end).
  std::string opcoes = e.opcoesEmpresa + "\n" + EmVigor(e.opcoesPorData, fim);
  // (The receipt pays the days written on it.)
  if (const TContrato* c = r.Tipo == TnTipoResultado::Recibo ? nullptr : Contrato(r.Empresa, r.Contrato)) {
    if (c->Admissao > 0 && Mes(c->Admissao) == compet) opcoes += "ADM:" + e.opcaoAdmissao + "\n";
    if (c->Demissao > 0 && Mes(c->Demissao) == compet) opcoes += "DEM:" + e.opcaoDemissao + "\n";
  }
  r2 += ";W:" + resumo(opcoes);
  // Where its charges are calculated, what they take of the contract's
  // establishments in its competence's month (the one it began in and those
  // it was transferred to by its end): the kind of registration, the GPS
  // table, the tax allocation of its competence; and the extra SAT rate of the special retirement
  // (of the latest competence before its own) when the contract is exposed
  // to a harmful agent.
  const bool comEncargos = (r.Tipo != TnTipoResultado::Recibo && !semImpostos && e.opcaoPatronal > 0 &&
                            compet >= e.opcaoPatronal) ||
                           provisao;
  if (comEncargos) {
    std::string t;
    for (int estab : estabs) {
      const auto x = e.estabelecimentos.find(estab);
      t += std::to_string(estab) + ":" + (x == e.estabelecimentos.end() ? std::string("-") : x->second) + "|";
      // The allocation of the latest start by its competence, as the charges
      // choose it.
      if (const auto l = e.lotacoes.find(estab); l != e.lotacoes.end()) {
        const TLinhaDatada* vigente = nullptr;
        for (const TLinhaDatada& linha : l->second)
          if (linha.De <= compet && (vigente == nullptr || linha.De >= vigente->De)) vigente = &linha;
        t += vigente != nullptr ? vigente->Texto + "|" : std::string("-|");
      }
      t += "\n";
    }
    if (e.agenteNocivo.count(r.Contrato) != 0) t += "SAT:" + EmVigor(e.acrescimoSat, compet - 1);
    r2 += ";Z:" + resumo(t);
  }
  // The acquisition periods: the termination reads every period of the
  // contract, with its absences and the days already paid (the days of
  // the proportional vacation, CLT art. 130); the vacation provisions which
  // periods begun by the month's end there are (the classic one also their
  // ends): they count the absences from the leaves and the days paid from
  // the receipts. A receipt pays the days written on it.
  if (r.Tipo == TnTipoResultado::Rescisao)
    r2 += ";G:" + resumo(linhas(e.periodosAquis, [](const TLinhaDatada&) { return true; }));
  else if (provisao && r.Seq != 70)
    r2 += ";G:" + resumo(linhas(r.Seq == 71 ? e.fimDosPeriodosAquis : e.inicioDosPeriodosAquis,
                                [&](const TLinhaDatada& l) { return l.De <= fim; }));
  return r2;
}

pl::TDateTime TnEstadoResultados::Competencia(const TnResultado& r) {
  if (r.Periodo > 0)
    if (const TPeriodo* p = Periodo(r.Empresa, r.Periodo)) return p->Compet;
  switch (r.Tipo) {
    case TnTipoResultado::Recibo:
      return Mes(r.DataInicialFerias);
    case TnTipoResultado::Rescisao:
      if (const TRescisao* x = RescisaoDe(r)) return Mes(x->Data);
      return 0;
    case TnTipoResultado::Provisao:
      return Mes(r.DataInicial);
    default:
      return 0;
  }
}

TnEstadoResultados::TOrdem TnEstadoResultados::Ordem(const TnResultado& r) {
  int posicao = 7;
  switch (r.Tipo) {
    case TnTipoResultado::Recibo:
      posicao = 3;
      break;
    case TnTipoResultado::Rescisao:
      posicao = r.Seq == 0 ? 4 : 5;
      break;
    case TnTipoResultado::Provisao:
      posicao = 8;  // after every result of its month
      break;
    default: {
      const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
      const int tipo = p != nullptr ? p->Tipo : 0;
      posicao = tipo == 8 ? 0 : tipo == 20 ? 1 : tipo == 21 || tipo == 23 ? 2 : Mensal(tipo) ? 6 : 7;
      break;
    }
  }
  const TContrato* c = Contrato(r.Empresa, r.Contrato);
  const auto& ordens = Da(r.Empresa).ordemVinculo;
  const auto mv = ordens.find(r.Contrato);
  const int ordem = mv != ordens.end() ? mv->second : c != nullptr ? c->Ordem : 0;
  const bool comPeriodo = r.Tipo == TnTipoResultado::Periodo || r.Tipo == TnTipoResultado::ForaDoPeriodo;
  return {Competencia(r), posicao, ordem, r.Contrato, comPeriodo ? r.Periodo : 0, r.DataInicialFerias, r.Seq};
}

std::string TnEstadoResultados::Descrever(const TnResultado& r) {
  const std::string contrato = " do contrato " + std::to_string(r.Contrato);
  switch (r.Tipo) {
    case TnTipoResultado::Recibo:
      return "o recibo de férias de " + Dma(r.DataInicialFerias) + " (período aquisitivo de " +
             Dma(r.DataInicial) + ")" + contrato;
    case TnTipoResultado::Rescisao:
      return (r.Seq > 0 ? "a rescisão complementar " + std::to_string(r.Seq) : std::string("a rescisão")) +
             contrato;
    case TnTipoResultado::Provisao:
      return "a " + DescreverProvisao(r.Seq, r.DataInicial) + contrato;
    default: {
      const TPeriodo* p = Periodo(r.Empresa, r.Periodo);
      return "o " + DescreverPeriodo(r.Periodo, p != nullptr ? p->Tipo : 0, p != nullptr ? p->Compet : 0) +
             contrato;
    }
  }
}

// ---- Recording ------------------------------------------------------------------------

namespace {

const char* const kColunas =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESULTADO, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, "
    "SEQRESULTADO, "
    "SEQ, TIPOLEITURA, EMPRESALIDA, CONTRATOLIDO, PERIODOLIDO, DATALIDA, DATALIDA2, SEQLIDA, VERSAOLIDA, "
    "VERSAOENTRADAS, DATAHORALCTO";

// The kind of a read row that is an event's incidences, not a result.
constexpr int kLeituraIncidencia = 9;
// The kind of a read row that is a query of the contract's calculation:
// VERSAOLIDA "statement:digest" (the statement's text in LEITURACOMANDO),
// VERSAOENTRADAS its values.
constexpr int kLeituraConsulta = 10;
// The kind of a read row that is an event's registry and rules (the event
// in CONTRATOLIDO), and of the one row of the rules of the events its
// calculation looked up and left out.
constexpr int kLeituraCadastro = 11;
constexpr int kLeituraRegras = 12;

std::string Hex(std::uint64_t h) {
  char b[32];
  std::snprintf(b, sizeof b, "%016" PRIx64, h);
  return b;
}

std::string HashDoComando(const std::string& texto) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : texto) h = (h ^ c) * 1099511628211ull;
  return Hex(h);
}

// The values, each with its type: "i7;", "d45809;", "s3:abc;", "n;".
std::string CodificarValores(const std::vector<pl::Variant>& valores) {
  std::string r;
  auto numero = [&](double d) {
    char b[64];
    const auto fim = std::to_chars(b, b + sizeof b, d).ptr;
    r.append(b, fim);
  };
  for (const pl::Variant& v : valores) {
    switch (v.Type()) {
      case pl::VarType::Empty: r += 'e'; break;
      case pl::VarType::Null: r += 'n'; break;
      case pl::VarType::Boolean: r += v.AsBoolean() ? "b1" : "b0"; break;
      case pl::VarType::Integer: r += 'i' + std::to_string(v.AsInteger()); break;
      case pl::VarType::Int64: r += 'l' + std::to_string(v.AsInt64()); break;
      case pl::VarType::Double: r += 'f'; numero(v.AsFloat()); break;
      case pl::VarType::Date: r += 'd'; numero(v.AsDateTime()); break;
      default: {
        const std::string t = v.AsString();
        r += 's' + std::to_string(t.size()) + ':' + t;
      }
    }
    r += ';';
  }
  return r;
}

std::optional<std::vector<pl::Variant>> DecodificarValores(std::string_view t) {
  std::vector<pl::Variant> r;
  auto numero = [](std::string_view x, double& d) {
    return std::from_chars(x.data(), x.data() + x.size(), d).ec == std::errc();
  };
  for (std::size_t i = 0; i < t.size();) {
    const char tipo = t[i++];
    if (tipo == 's') {
      const std::size_t dois = t.find(':', i);
      if (dois == std::string_view::npos) return std::nullopt;
      const std::size_t n = std::strtoul(std::string(t.substr(i, dois - i)).c_str(), nullptr, 10);
      if (dois + 1 + n >= t.size() + 1) return std::nullopt;
      r.emplace_back(std::string(t.substr(dois + 1, n)));
      i = dois + 1 + n + 1;
      continue;
    }
    const std::size_t fim = t.find(';', i);
    if (fim == std::string_view::npos) return std::nullopt;
    const std::string_view x = t.substr(i, fim - i);
    i = fim + 1;
    double d = 0;
    switch (tipo) {
      case 'e': r.emplace_back(); break;
      case 'n': r.push_back(pl::Variant::Null()); break;
      case 'b': r.emplace_back(x == "1"); break;
      case 'i': r.emplace_back(std::atoi(std::string(x).c_str())); break;
      case 'l': r.emplace_back(static_cast<long long>(std::atoll(std::string(x).c_str()))); break;
      case 'f':
        if (!numero(x, d)) return std::nullopt;
        r.emplace_back(d);
        break;
      case 'd':
        if (!numero(x, d)) return std::nullopt;
        r.push_back(pl::Variant::FromDate(d));
        break;
      default: return std::nullopt;
    }
  }
  return r;
}

// What the query finds now, as its digest.
std::string ResumoDaConsulta(const std::string& texto, const std::vector<pl::Variant>& valores) {
  const pl::TPausaLeituras pausa;
  auto ds = pl::ExecutarSQL(texto, pl::Variant(valores));
  std::vector<std::vector<pl::Variant>> linhas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    std::vector<pl::Variant>& linha = linhas.emplace_back();
    for (int i = 0; i < ds->FieldCount(); ++i) linha.push_back(ds->Fields(i)->AsVariant());
  }
  return Hex(pl::ResumoDasLinhas(texto, linhas));
}

bool ComPeriodo(TnTipoResultado t) {
  return t == TnTipoResultado::Periodo || t == TnTipoResultado::ForaDoPeriodo;
}

void Remover(const std::vector<TnResultado>& resultados) {
  std::vector<std::vector<pl::Variant>> porPeriodo, porRecibo, porRescisao, porProvisao;
  for (const TnResultado& r : resultados) {
    if (ComPeriodo(r.Tipo))
      porPeriodo.push_back({r.Empresa, r.Contrato, r.Periodo});
    else if (r.Tipo == TnTipoResultado::Provisao)
      porProvisao.push_back({r.Empresa, r.Contrato, Data(r.DataInicial), r.Seq});
    else if (r.Tipo == TnTipoResultado::Recibo)
      porRecibo.push_back({r.Empresa, r.Contrato, Data(r.DataInicial), Data(r.DataInicialFerias), r.Seq});
    else
      porRescisao.push_back({r.Empresa, r.Contrato, r.Seq});
  }
  // A contract's results of a period and its leaving out of it are one
  // result: either replaces the other.
  if (!porPeriodo.empty())
    pl::ExecutarSQLLote(
        "DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND TIPORESULTADO IN "
        "(1, "
        "4) AND CODIGOPERCALCULO = :P",
        porPeriodo);
  if (!porRecibo.empty())
    pl::ExecutarSQLLote(
        "DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND TIPORESULTADO = "
        "2 AND "
        "DATAINICIAL = :I AND DATAINICIALFERIAS = :D AND SEQRESULTADO = :S",
        porRecibo);
  if (!porRescisao.empty())
    pl::ExecutarSQLLote(
        "DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND TIPORESULTADO = "
        "3 AND "
        "SEQRESULTADO = :S",
        porRescisao);
  if (!porProvisao.empty())
    pl::ExecutarSQLLote(
        "DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND TIPORESULTADO = 5 "
        "AND DATAINICIAL = :I AND SEQRESULTADO = :S",
        porProvisao);
}

}  // namespace

void GravarLeituras(TnEstadoResultados& estado, const std::vector<TnLeiturasDoResultado>& leituras) {
  if (leituras.empty()) return;
  std::vector<TnResultado> resultados;
  // The marks of their runs go with what they read recorded (a period's
  // result takes its own with its rows).
  std::map<int, std::vector<std::pair<int, int>>> marcas;
  for (const TnLeiturasDoResultado& l : leituras) {
    resultados.push_back(l.Resultado);
    if (!ComPeriodo(l.Resultado.Tipo) && l.Resultado.Periodo > 0)
      marcas[l.Resultado.Periodo].emplace_back(l.Resultado.Empresa, l.Resultado.Contrato);
  }
  for (const auto& [periodo, contratos] : marcas) DesmarcarLeiturasPendentes(contratos, periodo);
  Remover(resultados);
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TCommandInsert linhas("RESULTADOLEITURA", kColunas,
                            con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  const pl::Variant agora = pl::Variant::FromDate(pl::Now());
  const pl::Variant nulo;
  const pl::TPausaLeituras pausa;
  std::map<std::string, std::string> resumos, comandos;
  for (const TnLeiturasDoResultado& l : leituras) {
    const TnResultado& r = l.Resultado;
    const std::vector<pl::Variant> chave = {
        r.Empresa,
        r.Contrato,
        static_cast<int>(r.Tipo),
        r.Periodo,
        r.Tipo == TnTipoResultado::Recibo || r.Tipo == TnTipoResultado::Provisao ? Data(r.DataInicial) : nulo,
        r.Tipo == TnTipoResultado::Recibo ? Data(r.DataInicialFerias) : nulo,
        ComPeriodo(r.Tipo) ? 0 : r.Seq};
    auto linha = [&](int seq, int tipo, std::vector<pl::Variant> lido, const std::string& versao,
                     const std::string& entradas) {
      std::vector<pl::Variant> v = chave;
      v.push_back(seq);
      v.push_back(tipo);
      v.insert(v.end(), lido.begin(), lido.end());
      v.push_back(versao);
      v.push_back(entradas.empty() ? nulo : pl::Variant(entradas));
      v.push_back(agora);
      linhas.AddValues(v);
    };
    linha(0, 0, {nulo, nulo, nulo, nulo, nulo, nulo}, estado.Versao(r), estado.Entradas(r));
    const TnEstadoResultados::TOrdem ordem = estado.Ordem(r);
    std::set<TnResultado> vistos;
    int seq = 0;
    for (const TnResultado& t : l.Lidos) {
      if (t == r || !vistos.insert(t).second) continue;
      // What comes before it, and the person's other contract in the same
      // step (calculated together: one ceiling, one tax on the sum).
      const TnEstadoResultados::TOrdem o = estado.Ordem(t);
      const bool irmao = t.Contrato != r.Contrato && t.Tipo == r.Tipo &&
                         std::get<0>(o) == std::get<0>(ordem) && std::get<1>(o) == std::get<1>(ordem) &&
                         (!ComPeriodo(r.Tipo) || t.Periodo == r.Periodo);
      // A termination takes the month of the contract it registers one way
      // whatever the order (that month, calculated first, reads it not).
      if (estado.LeDepois(t, r)) continue;
      if (!(o < ordem) && !irmao && !estado.LeDepois(r, t)) continue;
      linha(++seq, static_cast<int>(t.Tipo),
            {t.Empresa, t.Contrato, ComPeriodo(t.Tipo) ? pl::Variant(t.Periodo) : nulo,
             t.Tipo == TnTipoResultado::Recibo || t.Tipo == TnTipoResultado::Provisao ? Data(t.DataInicial)
                                                                                      : nulo,
             t.Tipo == TnTipoResultado::Recibo ? Data(t.DataInicialFerias) : nulo,
             ComPeriodo(t.Tipo) ? pl::Variant(0) : pl::Variant(t.Seq)},
            estado.Versao(t), {});
    }
    // The incidences of its events, each a read of its own (the event's code
    // where a contract goes).
    for (const int evento : estado.Eventos(r))
      linha(++seq, kLeituraIncidencia, {nulo, evento, nulo, nulo, nulo, nulo}, estado.Incidencia(r.Empresa, evento),
            {});
    // The registry of each event it used: those its rows hold and those its
    // calculation ran (one that gave nothing too); and what kept the others
    // it looked up out of it.
    if (!l.Eventos.empty() || r.Tipo != TnTipoResultado::ForaDoPeriodo) {
      const std::vector<int> nasLinhas = estado.Eventos(r);
      std::set<int> usados(nasLinhas.begin(), nasLinhas.end());
      for (const auto& [evento, regras] : l.Eventos)
        if (regras != 1) usados.insert(evento);
      for (const int evento : usados)
        linha(++seq, kLeituraCadastro, {nulo, evento, nulo, nulo, nulo, nulo}, estado.Cadastro(r, evento),
              {});
      if (!l.Eventos.empty())
        linha(++seq, kLeituraRegras, {nulo, nulo, nulo, nulo, nulo, nulo},
              estado.RegrasDosOutros(r, usados), {});
    }
    // Its calculation's queries, with what they find now (values too long
    // for the column are kept as unknown: named until calculated again).
    for (const TnConsultaLida& q : l.Consultas) {
      const std::string hash = HashDoComando(q.Texto);
      std::string valores = CodificarValores(q.Valores);
      const std::string chave = hash + '\x1f' + valores;
      auto it = resumos.find(chave);
      if (it == resumos.end()) it = resumos.emplace(chave, ResumoDaConsulta(q.Texto, q.Valores)).first;
      if (valores.size() > 400) valores = "?";
      comandos.emplace(hash, q.Texto);
      linha(++seq, kLeituraConsulta, {nulo, nulo, nulo, nulo, nulo, nulo}, hash + ":" + it->second, valores);
    }
  }
  linhas.Executar(con);
  // Each statement's text once. Another run writing the same text at once
  // (its key is the text's digest) leaves it written: that one stands.
  for (const auto& [hash, texto] : comandos)
    if (pl::ExecutarSQL("SELECT 1 FROM LEITURACOMANDO WHERE HASHCOMANDO = :H", pl::Variant(hash))->Eof()) {
      pl::PontoDeEspera("comando-conferido");
      pl::TSavePoint ponto;
      try {
        pl::ExecutarSQLDireto("INSERT INTO LEITURACOMANDO (HASHCOMANDO, TEXTO) VALUES (:H, :T)",
                              pl::Variant({pl::Variant(hash), pl::Variant(texto)}));
        ponto.Liberar();
      } catch (const std::exception& e) {
        const pl::TnDBErros tipo = pl::ErroBanco(e);
        if (tipo != pl::neKeyViolation && tipo != pl::neIndexUnico && tipo != pl::neConflitoConcorrente) throw;
        ponto.Desfazer();
      }
    }
}

bool TnConsultaLida::operator<(const TnConsultaLida& o) const {
  if (Texto != o.Texto) return Texto < o.Texto;
  return CodificarValores(Valores) < CodificarValores(o.Valores);
}

void RemoverLeituras(const std::vector<TnResultado>& resultados) { Remover(resultados); }

// The mark of a run that wrote a contract's results and has not recorded
// what they read: a row of its own (SEQ -1) under the contract and the
// run's period.
void MarcarLeiturasPendentes(int empresa, int contrato, int periodo) {
  DesmarcarLeiturasPendentes({{empresa, contrato}}, periodo);
  pl::ExecutarSQLDireto(
      "INSERT INTO RESULTADOLEITURA (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESULTADO, CODIGOPERCALCULO, "
      "SEQRESULTADO, SEQ, TIPOLEITURA, DATAHORALCTO) VALUES (:E, :F, 1, :P, 0, -1, 0, :D)",
      pl::Variant({empresa, contrato, periodo, pl::Variant::FromDate(pl::Now())}));
}

void DesmarcarLeiturasPendentes(const std::vector<std::pair<int, int>>& contratos, int periodo) {
  std::vector<std::vector<pl::Variant>> linhas;
  for (const auto& [empresa, contrato] : contratos) linhas.push_back({empresa, contrato, periodo});
  if (!linhas.empty())
    pl::ExecutarSQLLote(
        "DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "TIPORESULTADO = 1 AND CODIGOPERCALCULO = :P AND SEQ = -1",
        linhas);
}

void SeguirVersao(TnEstadoResultados& estado, const std::vector<TnResultado>& resultados) {
  std::vector<std::vector<pl::Variant>> linhas, recibos, rescisoes;
  for (const TnResultado& r : resultados) {
    const std::string versao = estado.Versao(r);
    if (versao.empty()) continue;
    if (r.Tipo == TnTipoResultado::Periodo)
      linhas.push_back({pl::Variant(versao), r.Empresa, r.Contrato, r.Periodo});
    else if (r.Tipo == TnTipoResultado::Recibo)
      recibos.push_back({pl::Variant(versao), r.Empresa, r.Contrato, Data(r.DataInicial),
                         Data(r.DataInicialFerias), r.Seq});
    else if (r.Tipo == TnTipoResultado::Rescisao)
      rescisoes.push_back({pl::Variant(versao), r.Empresa, r.Contrato, r.Seq});
  }
  if (!linhas.empty())
    pl::ExecutarSQLLote(
        "UPDATE RESULTADOLEITURA SET VERSAOLIDA = :V WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "TIPORESULTADO = 1 AND CODIGOPERCALCULO = :P AND SEQ = 0",
        linhas);
  // A receipt or a termination the person's other contract's run wrote into
  // (its tax on the sum) the same way.
  if (!recibos.empty())
    pl::ExecutarSQLLote(
        "UPDATE RESULTADOLEITURA SET VERSAOLIDA = :V WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "TIPORESULTADO = 2 AND DATAINICIAL = :I AND DATAINICIALFERIAS = :D AND SEQRESULTADO = :S AND SEQ = 0",
        recibos);
  if (!rescisoes.empty())
    pl::ExecutarSQLLote(
        "UPDATE RESULTADOLEITURA SET VERSAOLIDA = :V WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "TIPORESULTADO = 3 AND SEQRESULTADO = :S AND SEQ = 0",
        rescisoes);
}

// ---- Staleness ------------------------------------------------------------------------

namespace {

// What each part of the inputs' digest is, as a reason.
std::string MotivoEntrada(char parte, TnTipoResultado tipo, bool existe, const std::string& compet = {}) {
  const std::string de = compet.empty() ? std::string() : " de " + compet;
  switch (parte) {
    case 'J':
      return "a tabela de INSS" + de + " mudou";
    case 'U':
      return "o salário mínimo" + de + " mudou";
    case 'K':
      return "a tabela de IRRF" + de + " mudou";
    case 'H':
      return "a tabela de salário-família" + de + " mudou";
    case 'T':
      return "a alíquota RAT, o FAP ou a tabela de GPS da empresa" + de + " mudou";
    case 'P':
      return "as datas ou o pagamento do período mudaram";
    case 'S':
      return "o salário do contrato mudou";
    case 'L':
      return tipo == TnTipoResultado::Recibo     ? "os lançamentos do recibo mudaram"
             : tipo == TnTipoResultado::Rescisao ? "os lançamentos da rescisão mudaram"
                                                 : "os lançamentos do período (eventos variáveis) mudaram";
    case 'F':
      return "os eventos fixos do contrato mudaram";
    case 'A':
      return "os afastamentos do contrato mudaram";
    case 'N':
      return "os dependentes mudaram";
    case 'I':
      return "a data de admissão mudou";
    case 'C':
      return "o cadastro do contrato mudou (tipo de contrato, categoria, forma de cálculo, FGTS, 13º ou "
             "adiantamento)";
    case 'O':
      return "os outros vínculos da pessoa mudaram";
    case 'W':
      return "as opções do cálculo da empresa mudaram";
    case 'Z':
      return "o cadastro do estabelecimento do contrato mudou (o tipo de inscrição, a tabela de GPS, a lotação "
             "tributária ou o FPAS)";
    case 'B':
      return "a base de INSS de outro empregador mudou";
    case 'M':
      if (tipo == TnTipoResultado::Provisao)
        return "um mês do ano que a provisão leu sem resultado foi calculado depois, ou um mês que ela leu "
               "perdeu o resultado";
      return "um mês do ano que o 13º leu sem resultado foi calculado depois, ou um mês que ele leu perdeu o "
             "resultado";
    case 'Q':
      return "um resultado do mês que a provisão leu foi calculado depois dela, ou não existe mais";
    case 'G':
      return tipo == TnTipoResultado::Rescisao
                 ? "os períodos aquisitivos de férias do contrato mudaram (as datas, a situação, as faltas ou os "
                   "dias já pagos)"
                 : "os períodos aquisitivos de férias do contrato mudaram (as datas)";
    case '?':
      return "foi calculado antes de se gravar tudo o que o cálculo lê (afastamentos, dependentes, admissão, "
             "outros vínculos, bases de outro empregador, meses do ano), e isso existe agora";
    case 'V':
      return "as férias do contrato no mês mudaram (um recibo entrou no mês, saiu dele ou mudou)";
    case 'D':
      return tipo == TnTipoResultado::ForaDoPeriodo
                 ? "ficou fora deste cálculo por estar desligado, e o desligamento mudou"
                 : "o desligamento do contrato mudou";
    case 'X':
    case 'Y':
      return "o outro contrato da pessoa mudou (um resultado dele do mês entrou, mudou ou saiu)";
    case 'R':
      if (tipo == TnTipoResultado::Recibo)
        return existe ? "o recibo mudou (datas, dias ou pagamento)"
                      : "o recibo não existe mais (as datas mudaram ou ele foi excluído)";
      return existe ? "a rescisão mudou (datas, tipo, aviso ou verbas)" : "a rescisão não existe mais";
    default:
      return "o que o cálculo leu mudou";
  }
}

std::map<char, std::string> Partes(const std::string& entradas) {
  std::map<char, std::string> r;
  for (const std::string& p : pl::StrToStrArray(entradas, ";"))
    if (p.size() >= 2 && p[1] == ':') r[p[0]] = p.substr(2);
  return r;
}

// A result recorded before its inputs' parts of what the cursors read were
// kept: unknown is stale, never fresh, once any of them holds rows now.
bool SemPartesLidas(const std::map<char, std::string>& antes, const std::map<char, std::string>& agora) {
  if (antes.empty() || antes.count('A') != 0) return false;
  const std::string nada = Resumo("#", 5);
  for (const char parte : {'A', 'N', 'O', 'B'})
    if (const auto it = agora.find(parte); it != agora.end() && it->second != nada) return true;
  return false;
}

struct TLido {
  TnResultado Resultado;
  std::string Versao;
  std::string Valores;  // a query's
};
struct TLeitor {
  TnResultado Resultado;
  std::string Versao, Entradas;
  bool TemCabecalho = false;
  std::vector<TLido> Lidos;
};

// (contract, period) of the runs' marks: results written, reads not yet.
using TMarcas = std::set<std::pair<int, int>>;

std::vector<TLeitor> LerLeituras(int empresa, TMarcas& marcas) {
  std::vector<TLeitor> r;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, TIPORESULTADO, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRESULTADO, SEQ, "
      "TIPOLEITURA, EMPRESALIDA, CONTRATOLIDO, PERIODOLIDO, DATALIDA, DATALIDA2, SEQLIDA, VERSAOLIDA, "
      "VERSAOENTRADAS "
      "FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, TIPORESULTADO, "
      "CODIGOPERCALCULO, "
      "DATAINICIAL, DATAINICIALFERIAS, SEQRESULTADO, SEQ",
      pl::Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnResultado k;
    k.Tipo = static_cast<TnTipoResultado>(ds->Fields(1)->AsInteger());
    k.Empresa = empresa;
    k.Contrato = ds->Fields(0)->AsInteger();
    k.Periodo = ds->Fields(2)->AsInteger();
    k.DataInicial = DataDe(*ds->Fields(3));
    k.DataInicialFerias = DataDe(*ds->Fields(4));
    k.Seq = ds->Fields(5)->AsInteger();
    if (ds->Fields(6)->AsInteger() < 0) {
      marcas.insert({k.Contrato, k.Periodo});
      continue;
    }
    if (r.empty() || !(r.back().Resultado == k) || r.back().Resultado.Periodo != k.Periodo) {
      r.emplace_back();
      r.back().Resultado = k;
    }
    TLeitor& l = r.back();
    const std::string versao = pl::Trim(ds->Fields(14)->AsString());
    if (ds->Fields(6)->AsInteger() == 0) {
      l.TemCabecalho = true;
      l.Versao = versao;
      l.Entradas = pl::Trim(ds->Fields(15)->AsString());
      continue;
    }
    TLido lido;
    lido.Resultado.Tipo = static_cast<TnTipoResultado>(ds->Fields(7)->AsInteger());
    lido.Resultado.Empresa = ds->Fields(8)->AsInteger();
    lido.Resultado.Contrato = ds->Fields(9)->AsInteger();
    lido.Resultado.Periodo = ds->Fields(10)->IsNull() ? 0 : ds->Fields(10)->AsInteger();
    lido.Resultado.DataInicial = DataDe(*ds->Fields(11));
    lido.Resultado.DataInicialFerias = DataDe(*ds->Fields(12));
    lido.Resultado.Seq = ds->Fields(13)->IsNull() ? 0 : ds->Fields(13)->AsInteger();
    lido.Versao = versao;
    if (ds->Fields(7)->AsInteger() == kLeituraConsulta) lido.Valores = ds->Fields(15)->AsString();
    l.Lidos.push_back(lido);
  }
  return r;
}

// A paid termination: the termination itself (its row still there) with a
// complement after it (paid on or after it). What was paid stays paid: a
// change its inputs took since (a raise dated back) is the complement's to
// pay, so the list never names the termination for it.
// The period whose run calculates a receipt (the vacation of its month)
// or a termination (the termination of its month or of its payment's);
// 0 when the company has none. A complement's is found by its road.
int PeriodoQueCalcula(TnEstadoResultados& estado, const TnResultado& r) {
  const bool recibo = r.Tipo == TnTipoResultado::Recibo;
  if (!recibo && (r.Tipo != TnTipoResultado::Rescisao || r.Seq != 0)) return 0;
  const pl::TDateTime compet = estado.Competencia(r);
  pl::TDateTime pgto = 0;
  if (!recibo)
    for (const auto& x : estado.Rescisoes(r.Empresa))
      if (x.Contrato == r.Contrato && x.Complementar == 0) pgto = Mes(x.Pgto);
  int coletiva = 0;
  for (const auto& [codigo, p] : estado.Periodos(r.Empresa)) {
    if (recibo && p.Compet == compet && p.Tipo == 50) return codigo;
    if (recibo && p.Compet == compet && p.Tipo == 52 && coletiva == 0) coletiva = codigo;
    if (!recibo && p.Tipo == 60 && (p.Compet == compet || p.Compet == pgto)) return codigo;
  }
  return coletiva;
}

bool RescisaoPaga(TnEstadoResultados& estado, const TnResultado& r) {
  if (r.Tipo != TnTipoResultado::Rescisao || r.Seq != 0) return false;
  const TnEstadoResultados::TRescisao* rescisao = nullptr;
  for (const auto& x : estado.Rescisoes(r.Empresa))
    if (x.Contrato == r.Contrato && x.Complementar == 0) rescisao = &x;
  if (rescisao == nullptr) return false;
  for (const auto& x : estado.Rescisoes(r.Empresa))
    if (x.Contrato == r.Contrato && x.Complementar > 0 &&
        (x.Pgto <= 0 || rescisao->Pgto <= 0 || x.Pgto >= rescisao->Pgto))
      return true;
  return false;
}

// A complement's road is the complement period that calculates it now: its
// payment moved to another competence since, the period that calculated it
// takes it no more, and calculated in the new one it takes away what it
// wrote in the old. With no such period yet, the period to open.
void EncaminharComplemento(TnResultadoDesatualizado& d) {
  TnResultado& r = d.Resultado;
  if (r.Tipo != TnTipoResultado::Rescisao || r.Seq <= 0) return;
  auto ds = pl::ExecutarSQL(
      "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P JOIN RESCISAO R ON R.CODIGOEMPRESA = P.CODIGOEMPRESA "
      "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOTIPOCALC = 61 AND R.CODIGOFUNCCONTR = :F AND "
      "R.COMPLEMENTAR = :K AND " +
          CondicaoRescisaoDoTipoCalculo(61, "R.", "P.DATAINICIALFOLHA", "P.DATAFINALFOLHA",
                                        "P.CODIGOPERCALCULO", "COALESCE(P.CODIGOSINDDISSIDIOEMP, 0)") +
          " ORDER BY 1",
      pl::Variant({r.Empresa, r.Contrato, r.Seq}));
  if (!ds->Eof()) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (ds->Fields(0)->AsInteger() == r.Periodo) return;
    ds->First();
    r.Periodo = ds->Fields(0)->AsInteger();
    return;
  }
  auto resc = pl::ExecutarSQL(
      "SELECT TIPORESCISAO, DATAPGTORESC, DATARESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :F AND COMPLEMENTAR = :K AND TIPORESCISAO <> 1",
      pl::Variant({r.Empresa, r.Contrato, r.Seq}));
  if (resc->Eof()) return;
  const pl::TField& data = resc->Fields(0)->AsInteger() == 4 ? *resc->Fields(1) : *resc->Fields(2);
  if (data.IsNull()) return;
  const std::string compet = pl::FormatDateTime("mm/yyyy", data.AsDateTime());
  d.Motivos.push_back("nenhum período de rescisão complementar a calcula agora: abra o de " + compet +
                      " (TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=61 pCompetencia=" + compet +
                      " pEmpresas=" + std::to_string(r.Empresa) + ") e calcule-a nele");
}

// The calculation's queries the results recorded, each (statement, values)
// run once in a check: the reason when what it finds is not what it found.
class TConsultasDaVerificacao {
 public:
  // A failing statement undoes the transaction it runs in (PostgreSQL's
  // whole transaction fails with it): inside a caller's transaction the
  // queries run under a save point, so that the caller's work stays; alone,
  // the check's own read transaction is simply left.
  explicit TConsultasDaVerificacao(bool dentroDeOutra) {
    if (dentroDeOutra) ponto_.emplace();
  }
  void Concluir() {
    if (ponto_) ponto_->Liberar();
    ponto_.reset();
  }
  std::string Motivo(const std::string& versao, const std::string& valores) {
    const std::size_t dois = versao.find(':');
    const std::string hash = versao.substr(0, dois);
    const std::string era = dois == std::string::npos ? std::string() : versao.substr(dois + 1);
    const std::string chave = hash + '\x1f' + valores;
    auto it = resumos_.find(chave);
    if (it == resumos_.end()) {
      std::string agora;  // "": the statement or its values can no longer be read
      const std::string* texto = Texto(hash);
      const auto v = DecodificarValores(valores);
      if (texto != nullptr && v) {
        try {
          agora = ResumoDaConsulta(*texto, *v);
        } catch (const std::exception&) {
          agora.clear();
          // The check wrote nothing since its save point: back to it, and
          // a new one for the queries after.
          if (ponto_) {
            ponto_.reset();
            ponto_.emplace();
          }
        }
      }
      it = resumos_.emplace(chave, agora).first;
    }
    if (!it->second.empty() && it->second == era) return {};
    const std::string* texto = Texto(hash);
    if (texto != nullptr)
      for (const std::string& tabela : pl::TabelasDoSQL(*texto))
        for (const TnTabelaLida& t : TabelasLidas())
          if (tabela == t.Tabela && (std::string_view(t.Periodo) == "E" || std::string_view(t.Recibo) == "E" ||
                                     std::string_view(t.Rescisao) == "E"))
            return t.Porque;
    return "o que o cálculo do contrato consultou mudou";
  }

 private:
  const std::string* Texto(const std::string& hash) {
    auto it = textos_.find(hash);
    if (it == textos_.end()) {
      auto ds = pl::ExecutarSQL("SELECT TEXTO FROM LEITURACOMANDO WHERE HASHCOMANDO = :H", pl::Variant(hash));
      it = textos_.emplace(hash, ds->Eof() ? std::nullopt : std::optional<std::string>(ds->Fields(0)->AsString()))
               .first;
    }
    return it->second ? &*it->second : nullptr;
  }
  std::optional<pl::TSavePoint> ponto_;
  std::map<std::string, std::string> resumos_;
  std::map<std::string, std::optional<std::string>> textos_;
};

// A company's row read by the contract's key (its job, its schedule, its
// union) changes with the key: when the contract's record that holds the key
// changed, that says it, and the row's own reason is not said again.
void SemRepetirAChave(std::vector<std::string>& motivos) {
  static const std::vector<std::pair<std::string, std::string>> pares = [] {
    const std::pair<const char*, const char*> chaves[] = {
        {"CARGO", "FUNCCARGO"},          {"ESCALA", "FUNCESCALA"},        {"ESCALADETALHE", "FUNCESCALA"},
        {"HORARIO", "FUNCESCALA"},       {"HORARIODETALHE", "FUNCESCALA"},
        {"SINDICATO", "FUNCSINDICATO"}};  // (every union table says what SINDICATO says)
    auto porque = [](const char* tabela) {
      for (const TnTabelaLida& t : TabelasLidas())
        if (std::string_view(t.Tabela) == tabela) return std::string(t.Porque);
      return std::string();
    };
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& [linha, chave] : chaves) r.emplace_back(porque(linha), porque(chave));
    return r;
  }();
  for (const auto& [daLinha, daChave] : pares)
    if (std::find(motivos.begin(), motivos.end(), daChave) != motivos.end())
      motivos.erase(std::remove(motivos.begin(), motivos.end(), daLinha), motivos.end());
}

std::vector<TnResultadoDesatualizado> Desatualizados(const std::vector<int>& empresas,
                                                     TnEstadoResultados& estado) {
  // The check's thousands of reads in one read transaction (inside a
  // caller's, in that one), not each in a transaction of its own.
  const pl::TnDMConexao* con = pl::nDMConexao();
  const bool doChamador = con != nullptr && con->InTransaction();
  pl::TTransacaoRO leitura;
  struct TAvaliado {
    TnResultadoDesatualizado D;
    std::vector<TnResultado> Lidos;
    bool Desatualizado = false;
  };
  std::map<TnResultado, TAvaliado> avaliados;
  std::vector<TnResultado> movimentoDaPaga;
  // Results whose record leaves out a part the check compares now.
  std::vector<TnResultado> incompletos;
  TConsultasDaVerificacao consultas(doChamador);
  for (int empresa : empresas) {
    TMarcas marcas;
    std::vector<TLeitor> leitores = LerLeituras(empresa, marcas);
    // A run's mark over the result: the run stopped after writing it.
    auto interrompido = [&](const TnResultado& r) {
      for (auto it = marcas.lower_bound({r.Contrato, 0}); it != marcas.end() && it->first == r.Contrato;
           ++it) {
        if (it->second == r.Periodo) return true;
        const TnEstadoResultados::TPeriodo* p = estado.Periodo(empresa, it->second);
        if (!ComPeriodo(r.Tipo) && p != nullptr && p->Compet == estado.Competencia(r)) return true;
      }
      return false;
    };
    const std::string motivoInterrompido =
        "o cálculo que o gravou foi interrompido antes de gravar o que ele leu";
    std::set<TnResultado> comLeituras;
    for (const TLeitor& l : leitores)
      if (l.TemCabecalho) comLeituras.insert(l.Resultado);
    for (TLeitor& l : leitores) {
      // A result taken away says nothing; one whose rows are not those it
      // recorded (rewritten by another run, by a stopped run or by a screen
      // that records no reads) is unknown, and so stale.
      if (!l.TemCabecalho) continue;
      const std::string versao = estado.Versao(l.Resultado);
      if (versao.empty() && !l.Versao.empty()) continue;
      const bool regravado = versao != l.Versao;
      if (RescisaoPaga(estado, l.Resultado)) {
        // Its own movement changed since: no complement of other amounts
        // reads it (each reads its own), so that is told on the complement.
        const std::map<char, std::string> antes = Partes(l.Entradas),
                                          agora = Partes(estado.Entradas(l.Resultado));
        const auto era = antes.find('L'), e = agora.find('L');
        if (era != antes.end() && (e == agora.end() || e->second != era->second))
          movimentoDaPaga.push_back(l.Resultado);
        continue;
      }
      // A result of a period deleted since is gone with it, not stale.
      if (l.Resultado.Tipo != TnTipoResultado::Recibo && l.Resultado.Tipo != TnTipoResultado::Rescisao &&
          l.Resultado.Tipo != TnTipoResultado::Provisao &&
          estado.Periodo(empresa, l.Resultado.Periodo) == nullptr)
        continue;
      TAvaliado a;
      a.D.Resultado = l.Resultado;
      const std::map<char, std::string> antes = Partes(l.Entradas),
                                        agora = Partes(estado.Entradas(l.Resultado));
      // Its receipt or termination row gone: that alone.
      const auto fonte = agora.find('R');
      bool outroContrato = false;  // what it read of the person's other contracts changed
      bool datasMudaram = false, desligamentoOuAdmissao = false;
      std::string opcoes;
      std::vector<std::string> tabelas;
      if (fonte != agora.end() && fonte->second == "-" && antes.count('R') != 0)
        a.D.Motivos.push_back(MotivoEntrada('R', l.Resultado.Tipo, false));
      else
        for (const auto& [parte, resumo] : antes) {
          const auto it = agora.find(parte);
          std::string atual = it == agora.end() ? "-" : it->second;
          // (Part T recorded by an earlier version: every establishment's.)
          if (parte == 'T' && !resumo.starts_with("E") && atual != "-")
            atual = estado.ParteAnterior(l.Resultado, 'T');
          if (atual == resumo) continue;
          const std::string motivo = MotivoEntrada(parte, l.Resultado.Tipo, atual != "-",
                                                   pl::FormatDateTime("mm/yyyy", estado.Competencia(l.Resultado)));
          if (parte == 'X' || parte == 'Y')
            outroContrato = true;
          else if (std::string_view("JUKHTZ").find(parte) != std::string_view::npos)
            tabelas.push_back(motivo);
          else if (parte == 'W')
            opcoes = motivo;
          else
            a.D.Motivos.push_back(motivo);
          if (parte == 'P' || parte == 'R') datasMudaram = true;
          if (parte == 'D' || parte == 'I') desligamentoOuAdmissao = true;
        }
      // The tables in force moved with its dates or its payment: those say it.
      if (!datasMudaram) a.D.Motivos.insert(a.D.Motivos.end(), tabelas.begin(), tabelas.end());
      // The options of the month of an admission or of a dismissal moved in
      // or out of it with the date: that says it.
      if (!opcoes.empty() && !datasMudaram && !desligamentoOuAdmissao) a.D.Motivos.push_back(opcoes);
      if (SemPartesLidas(antes, agora)) a.D.Motivos.push_back(MotivoEntrada('?', l.Resultado.Tipo, true));
      // Recorded by an earlier version: a part it compares now left out, or
      // the registry of the events its rows hold.
      bool incompleto = std::any_of(agora.begin(), agora.end(),
                                    [&](const auto& p) { return antes.count(p.first) == 0; });
      if (!incompleto && l.Resultado.Tipo != TnTipoResultado::ForaDoPeriodo &&
          std::none_of(l.Lidos.begin(), l.Lidos.end(),
                       [](const TLido& x) { return static_cast<int>(x.Resultado.Tipo) == kLeituraCadastro; }))
        incompleto = !estado.Eventos(l.Resultado).empty();
      if (incompleto) incompletos.push_back(l.Resultado);
      std::set<int> usados;  // the events whose registry it read
      const std::string* regrasDosOutros = nullptr;
      for (const TLido& x : l.Lidos) {
        if (static_cast<int>(x.Resultado.Tipo) == kLeituraConsulta) {
          const std::string motivo = consultas.Motivo(x.Versao, x.Valores);
          if (!motivo.empty() &&
              std::find(a.D.Motivos.begin(), a.D.Motivos.end(), motivo) == a.D.Motivos.end())
            a.D.Motivos.push_back(motivo);
          continue;
        }
        if (static_cast<int>(x.Resultado.Tipo) == kLeituraCadastro) {
          usados.insert(x.Resultado.Contrato);
          if (estado.Cadastro(l.Resultado, x.Resultado.Contrato) != x.Versao)
            a.D.Motivos.push_back("o cadastro do evento " + std::to_string(x.Resultado.Contrato) + " mudou");
          continue;
        }
        if (static_cast<int>(x.Resultado.Tipo) == kLeituraRegras) {
          regrasDosOutros = &x.Versao;
          continue;
        }
        if (static_cast<int>(x.Resultado.Tipo) == kLeituraIncidencia) {
          if (estado.Incidencia(empresa, x.Resultado.Contrato) != x.Versao)
            a.D.Motivos.push_back("a incidência do evento " + std::to_string(x.Resultado.Contrato) + " mudou");
          continue;
        }
        a.Lidos.push_back(x.Resultado);
        const std::string atual = estado.Versao(x.Resultado);
        if (atual == x.Versao) continue;
        // A result of the other contract it read, named: that says it.
        if (x.Resultado.Contrato != l.Resultado.Contrato || x.Resultado.Empresa != empresa)
          outroContrato = false;
        const std::string empresaLida = x.Resultado.Empresa != empresa
                                            ? " da empresa " + std::to_string(x.Resultado.Empresa)
                                            : std::string();
        a.D.Motivos.push_back("leu " + estado.Descrever(x.Resultado) + empresaLida +
                              (atual.empty()      ? ", que não existe mais"
                               : x.Versao.empty() ? ", que foi calculado depois"
                                                  : ", que mudou"));
      }
      const bool regrasAnteriores = regrasDosOutros != nullptr && !regrasDosOutros->starts_with("2:");
      if (regrasDosOutros != nullptr &&
          estado.RegrasDosOutros(l.Resultado, usados, regrasAnteriores) != *regrasDosOutros)
        a.D.Motivos.push_back(
            "as regras dos eventos que o cálculo deixou de fora mudaram (em que cálculos, contratos, situações ou "
            "seleções cada um entra)");
      SemRepetirAChave(a.D.Motivos);
      if (outroContrato) a.D.Motivos.push_back(MotivoEntrada('X', l.Resultado.Tipo, true));
      // Rewritten by a stopped run, or by another with nothing else changed
      // (its own rows keyed by an input that moved: the input says it).
      if (regravado && interrompido(l.Resultado))
        a.D.Motivos.insert(a.D.Motivos.begin(), motivoInterrompido);
      else if (regravado && a.D.Motivos.empty())
        a.D.Motivos.push_back("outro cálculo regravou o resultado sem gravar o que ele leu");
      a.Desatualizado = !a.D.Motivos.empty();
      avaliados[l.Resultado] = std::move(a);
    }
    // What a stopped run wrote with no reads before it: its mark names it.
    auto semLeituras = [&](const TnResultado& r) {
      if (comLeituras.count(r) != 0 || estado.Versao(r).empty() || RescisaoPaga(estado, r)) return;
      TAvaliado a;
      a.D.Resultado = r;
      a.D.Motivos.push_back(motivoInterrompido);
      a.Desatualizado = true;
      avaliados[r] = std::move(a);
    };
    // Unknown is stale: a result with rows and no record of what it read
    // (written by a screen that records none) is named until calculated
    // again; one written before the database recorded reads is not.
    for (const TnResultado& r : estado.ResultadosGravados(empresa)) {
      if (comLeituras.count(r) != 0 || RescisaoPaga(estado, r)) continue;
      if (estado.AntesDasLeituras(r)) {
        incompletos.push_back(r);
        continue;
      }
      bool marcado = false;
      for (auto it = marcas.lower_bound({r.Contrato, 0}); it != marcas.end() && it->first == r.Contrato; ++it)
        marcado = true;
      if (marcado) continue;  // the run's mark names it below
      TAvaliado a;
      a.D.Resultado = r;
      // A receipt or a termination is calculated again by the run of its month.
      if (r.Periodo == 0) a.D.Resultado.Periodo = PeriodoQueCalcula(estado, r);
      a.D.Motivos.push_back("foi gravado sem o registro do que leu (por uma tela que não o grava): o que ele "
                            "leu não se sabe");
      a.Desatualizado = true;
      avaliados[r] = std::move(a);
    }
    for (const auto& [contrato, periodo] : marcas) {
      const TnEstadoResultados::TPeriodo* p = estado.Periodo(empresa, periodo);
      if (p == nullptr) continue;
      TnResultado r;
      r.Empresa = empresa;
      r.Contrato = contrato;
      r.Periodo = periodo;
      semLeituras(r);
      // A vacation run's receipts, a termination run's terminations.
      const bool ferias = p->Tipo == 50 || p->Tipo == 52, rescisao = p->Tipo == 60 || p->Tipo == 61;
      for (const auto& x : estado.Recibos(empresa))
        if (ferias && x.Chave.Contrato == contrato && x.TipoRecibo != 3 &&
            estado.Competencia(x.Chave) == p->Compet) {
          TnResultado recibo = x.Chave;
          recibo.Periodo = periodo;
          semLeituras(recibo);
        }
      for (const auto& x : estado.Rescisoes(empresa)) {
        TnResultado t;
        t.Tipo = TnTipoResultado::Rescisao;
        t.Empresa = empresa;
        t.Contrato = contrato;
        t.Seq = x.Complementar;
        // A complement in the period of its payment's month.
        if (!rescisao || x.Contrato != contrato || (x.Complementar > 0) != (p->Tipo == 61) ||
            (estado.Competencia(t) != p->Compet && Mes(x.Pgto) != p->Compet))
          continue;
        t.Periodo = periodo;
        semLeituras(t);
      }
    }
  }
  for (const TnResultado& t : movimentoDaPaga) {
    // The last complement of other amounts after it is the one to pay it.
    int complementar = 0;
    for (const auto& x : estado.Rescisoes(t.Empresa))
      if (x.Contrato == t.Contrato && x.Complementar > complementar && x.Tipo == 4)
        complementar = x.Complementar;
    if (complementar == 0) continue;
    TAvaliado* a = nullptr;
    for (auto& [chave, x] : avaliados)
      if (chave.Tipo == TnTipoResultado::Rescisao && chave.Empresa == t.Empresa &&
          chave.Contrato == t.Contrato && chave.Seq == complementar)
        a = &x;
    if (a == nullptr) {
      TnResultado doComplemento = t;
      doComplemento.Periodo = 0;
      doComplemento.Seq = complementar;
      a = &avaliados[doComplemento];
      a->D.Resultado = doComplemento;
    }
    const std::string k = std::to_string(complementar);
    a->D.Motivos.push_back(
        "o movimento da rescisão, já paga, mudou depois de calculada (RESCISAOMOVIM com "
        "COMPLEMENTAR 0): o que foi pago fica pago, e esta complementar paga só o movimento "
        "dela; passe o que mudou para o movimento da complementar " +
        k + " (COMPLEMENTAR " + k + ") antes de calculá-la");
    a->Desatualizado = true;
  }
  // What read a stale result is stale too, until nothing more is.
  for (bool mudou = true; mudou;) {
    mudou = false;
    for (auto& [chave, a] : avaliados) {
      if (a.Desatualizado) continue;
      for (const TnResultado& lido : a.Lidos) {
        const auto it = avaliados.find(lido);
        if (it == avaliados.end() || !it->second.Desatualizado) continue;
        a.D.Motivos.push_back("leu " + estado.Descrever(lido) + ", que também está desatualizado");
        a.Desatualizado = true;
        mudou = true;
        break;
      }
    }
  }
  std::map<int, int> naoComparados;
  for (const TnResultado& x : incompletos) {
    const auto it = avaliados.find(x);
    if (it == avaliados.end() || !it->second.Desatualizado) ++naoComparados[x.Empresa];
  }
  for (int empresa : empresas) estado.ContarNaoComparados(empresa, naoComparados[empresa]);
  std::vector<TnResultadoDesatualizado> r;
  for (auto& [chave, a] : avaliados) {
    if (!a.Desatualizado) continue;
    TnResultadoDesatualizado d = std::move(a.D);
    EncaminharComplemento(d);
    const TnEstadoResultados::TPeriodo* p = estado.Periodo(d.Resultado.Empresa, d.Resultado.Periodo);
    d.TipoCalc = d.Resultado.Tipo == TnTipoResultado::Provisao ? d.Resultado.Seq : p != nullptr ? p->Tipo : 0;
    d.Compet = estado.Competencia(d.Resultado);
    d.Pgto = p != nullptr ? p->Pgto : 0;
    if (d.Resultado.Tipo == TnTipoResultado::Recibo)
      for (const auto& x : estado.Recibos(d.Resultado.Empresa))
        if (x.Chave == d.Resultado) d.Pgto = x.Pgto;
    if (d.Resultado.Tipo == TnTipoResultado::Rescisao)
      for (const auto& x : estado.Rescisoes(d.Resultado.Empresa))
        if (x.Contrato == d.Resultado.Contrato && x.Complementar == d.Resultado.Seq) d.Pgto = x.Pgto;
    r.push_back(std::move(d));
  }
  std::stable_sort(r.begin(), r.end(),
                   [&](const TnResultadoDesatualizado& a, const TnResultadoDesatualizado& b) {
                     return std::make_pair(a.Resultado.Empresa, estado.Ordem(a.Resultado)) <
                            std::make_pair(b.Resultado.Empresa, estado.Ordem(b.Resultado));
                   });
  // A result read by one before it in that order (the month a termination
  // takes of the contract it registers one way) is calculated first: the
  // reader goes after it and the results of its period next to it.
  for (std::size_t i = 0; i < r.size();) {
    std::size_t ultimo = i;
    for (std::size_t j = i + 1; j < r.size(); ++j)
      if (estado.LeDepois(r[i].Resultado, r[j].Resultado)) ultimo = j;
    if (ultimo == i) {
      ++i;
      continue;
    }
    while (ultimo + 1 < r.size() && r[ultimo + 1].Resultado.Empresa == r[ultimo].Resultado.Empresa &&
           r[ultimo + 1].Resultado.Periodo == r[ultimo].Resultado.Periodo)
      ++ultimo;
    std::rotate(r.begin() + static_cast<std::ptrdiff_t>(i), r.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                r.begin() + static_cast<std::ptrdiff_t>(ultimo) + 1);
  }
  consultas.Concluir();
  leitura.Commit();
  return r;
}

}  // namespace

std::vector<TnResultadoDesatualizado> ResultadosDesatualizados(int empresa, TnEstadoResultados* estado) {
  TnEstadoResultados proprio;
  return Desatualizados({empresa}, estado != nullptr ? *estado : proprio);
}

namespace {

// A collective agreement's period is not the calculation screen's (it
// refuses it): its draft is calculated from the agreement's check screen
// and its complementary period is made again by the effectuation of its
// payment date, a contract at a time ("": not such a period).
std::string ComandoDoDissidio(const TnEstadoResultados::TPeriodo* p, int empresa, int contrato) {
  if (p == nullptr || p->Dissidio <= 0) return {};
  const std::string e = std::to_string(empresa), d = std::to_string(p->Dissidio), f = std::to_string(contrato);
  if (p->Tipo == tncfFolhaApurDifSalRascunhoCalc)
    return "TnMoxDPConferenciaCalcDissidioBase --selecao CodigoEmpresa=" + e + " CodigoSindDissidio=" + d +
           " CodigoEmpresa=" + e + " CodigoPerCalculo=" + std::to_string(p->Codigo) + " CodigoFuncContr=" + f +
           " --botao 'Calcular Contrato'";
  if (p->Tipo == tncfFolhaCompl && p->Pgto > 0)
    return "TnMoxDPCalcDissidioEfetivacao pCodigoSindDissidio=" + d + " pCodigoEmpresa=" + e + " pFuncs=" + f +
           " pDataPgto=" + pl::FormatDateTime("dd/mm/yyyy", p->Pgto);
  return {};
}

// The lines, each with the first result it names (for the notice's columns).
std::vector<std::pair<TnResultado, std::string>> Linhas(const std::vector<TnResultadoDesatualizado>& d,
                                                        TnEstadoResultados& estado) {
  std::vector<std::pair<TnResultado, std::string>> r;
  for (std::size_t i = 0; i < d.size();) {
    const TnResultado& primeiro = d[i].Resultado;
    if (primeiro.Tipo == TnTipoResultado::Provisao) {
      // The provisions of one kind and month next to each other: one run of
      // the provision screen for their contracts.
      std::size_t j = i + 1;
      while (j < d.size() && d[j].Resultado.Tipo == TnTipoResultado::Provisao &&
             d[j].Resultado.Empresa == primeiro.Empresa && d[j].Resultado.Seq == primeiro.Seq &&
             Mes(d[j].Resultado.DataInicial) == Mes(primeiro.DataInicial))
        ++j;
      const std::string empresa = std::to_string(primeiro.Empresa);
      std::string t = std::to_string(r.size() + 1) + ". Empresa " + empresa + ", " +
                      DescreverProvisao(primeiro.Seq, primeiro.DataInicial) + ", ";
      std::vector<int> contratos;
      std::string funcs;
      for (std::size_t k = i; k < j; ++k) {
        const TnResultadoDesatualizado& x = d[k];
        contratos.push_back(x.Resultado.Contrato);
        funcs += (k == i ? "" : ";") + std::to_string(x.Resultado.Contrato);
        std::string motivos;
        for (std::size_t m = 0; m < x.Motivos.size(); ++m) motivos += (m == 0 ? "" : "; ") + x.Motivos[m];
        t += (k == i ? "" : " | ") + std::string("contrato ") + std::to_string(x.Resultado.Contrato) + ": " +
             motivos;
      }
      const std::string mes = pl::FormatDateTime("mm/yyyy", primeiro.DataInicial);
      const bool emDias = primeiro.Seq == 72;
      const std::string selecao = (emDias ? "pCodigoFuncContr=" : "Funcs=") + funcs;
      t += ". Calcule de novo (" + ListaContratos(contratos) + "): " +
           (primeiro.Seq == 70   ? "TnmoxDPCalculoProv13 CodigoEmpresa=" + empresa + " "
            : primeiro.Seq == 71 ? "TnmoxDPCalculoProvFerias CodigoEmpresa=" + empresa + " "
                                 : std::string("TnMoxDPCalculoProvisaoFeriasEmDias ")) +
           "Empresas=" + empresa + (emDias ? " pCompetInicial=" : " CompetInicial=") + mes +
           (emDias ? " pCompetFinal=" : " CompetFinal=") + mes + " " +
           (contratos.size() == 1 ? selecao : "\"" + selecao + "\"");
      r.emplace_back(primeiro, t);
      i = j;
      continue;
    }
    // The stale results of one period next to each other: one road (an
    // agreement's, one per contract).
    const std::string doDissidio =
        primeiro.Tipo == TnTipoResultado::Periodo
            ? ComandoDoDissidio(estado.Periodo(primeiro.Empresa, primeiro.Periodo), primeiro.Empresa,
                                primeiro.Contrato)
            : std::string();
    std::size_t j = i + 1;
    while (doDissidio.empty() && j < d.size() && d[j].Resultado.Empresa == d[i].Resultado.Empresa &&
           d[j].Resultado.Tipo != TnTipoResultado::Provisao &&
           d[j].Resultado.Periodo == d[i].Resultado.Periodo && d[i].Resultado.Periodo > 0)
      ++j;
    std::string t = std::to_string(r.size() + 1) + ". Empresa " + std::to_string(primeiro.Empresa) + ", " +
                    DescreverPeriodo(primeiro.Periodo, d[i].TipoCalc, d[i].Compet) + ", ";
    std::vector<int> contratos;
    for (std::size_t k = i; k < j; ++k) {
      const TnResultadoDesatualizado& x = d[k];
      if (std::find(contratos.begin(), contratos.end(), x.Resultado.Contrato) == contratos.end())
        contratos.push_back(x.Resultado.Contrato);
      const std::string oQue =
          x.Resultado.Tipo == TnTipoResultado::Recibo || x.Resultado.Tipo == TnTipoResultado::Rescisao
              ? SemArtigo(estado.Descrever(x.Resultado))
              : "contrato " + std::to_string(x.Resultado.Contrato);
      std::string motivos;
      for (std::size_t m = 0; m < x.Motivos.size(); ++m) motivos += (m == 0 ? "" : "; ") + x.Motivos[m];
      t += (k == i ? "" : " | ") + oQue + ": " + motivos;
    }
    std::string funcs;
    for (std::size_t k = 0; k < contratos.size(); ++k) funcs += (k ? ";" : "") + std::to_string(contratos[k]);
    // The calculation refuses a period whose eSocial apuração is closed (the
    // annual one for the 13th): its reopening comes first.
    if (const int ind = d[i].TipoCalc == 21 ? 2 : 1;
        d[i].Compet > 0 && !pl::PeriodoApuracaoeSocialEstaAberto(primeiro.Empresa, d[i].Compet, ind, false)) {
      const std::string compet = pl::FormatDateTime("mm/yyyy", d[i].Compet);
      t += ". O período de apuração do eSocial " +
           (ind == 2 ? "do ano " + pl::FormatDateTime("yyyy", d[i].Compet) : "da competência " + compet) +
           " está fechado: reabra-o antes (" +
           pl::ComandoReaberturaApuracaoeSocial({primeiro.Empresa}, d[i].Compet, ind) + ")";
    }
    if (!doDissidio.empty()) {
      t += ". Calcule de novo (" + ListaContratos(contratos) + "): " + doDissidio;
      r.emplace_back(primeiro, t);
      i = j;
      continue;
    }
    t += ". Calcule de novo (" + ListaContratos(contratos) +
         "): TnmoxDPCalculo --selecao CodigoEmpresa=" + std::to_string(primeiro.Empresa) +
         " --selecao CodigoPerCalculo=" + std::to_string(primeiro.Periodo) +
         (contratos.size() == 1 ? " Funcs=" + funcs : " \"Funcs=" + funcs + "\"");
    r.emplace_back(primeiro, t);
    i = j;
  }
  return r;
}

}  // namespace

std::vector<std::string> LinhasResultadosDesatualizados(const std::vector<TnResultadoDesatualizado>& d,
                                                        TnEstadoResultados* estado) {
  TnEstadoResultados proprio;
  std::vector<std::string> r;
  for (auto& [resultado, linha] : Linhas(d, estado != nullptr ? *estado : proprio))
    r.push_back(std::move(linha));
  return r;
}

int AvisarResultadosDesatualizados(const std::vector<int>& empresas, pl::TnAviso& aviso,
                                   TnEstadoResultados* estado) {
  TnEstadoResultados proprio;
  TnEstadoResultados& e = estado != nullptr ? *estado : proprio;
  const std::vector<TnResultadoDesatualizado> d = Desatualizados(empresas, e);
  if (d.empty()) return 0;
  aviso.AddTituloMensagem(
      "Resultados desatualizados: leram o que mudou depois de calculados; calcule-os de novo, nesta ordem",
      pl::ntMsgAviso);
  for (const auto& [resultado, linha] : Linhas(d, e))
    aviso.AddAviso(linha, resultado.Empresa, resultado.Contrato);
  return static_cast<int>(d.size());
}

namespace {

// The stale results a reader of those months (or of that period) takes.
std::vector<TnResultadoDesatualizado> DoLeitor(const std::vector<int>& empresas, pl::TDateTime compet,
                                               int periodo, pl::TDateTime ate, TnEstadoResultados& estado,
                                               int provisao = 0) {
  std::vector<TnResultadoDesatualizado> d;
  const pl::TDateTime de = Mes(compet), fim = ate > 0 ? Mes(ate) : de;
  auto noMes = [&](pl::TDateTime x) { return Mes(x) >= de && Mes(x) <= fim && x > 0; };
  std::vector<TnResultadoDesatualizado> todos = Desatualizados(empresas, estado);
  // A provision run's first month starts from the provision of its kind of
  // the month before: that one stale (and those stale before it, each read
  // by the next), the run reads stale balances.
  std::set<std::tuple<int, int, pl::TDateTime>> anteriores;
  if (provisao > 0) {
    std::set<std::tuple<int, int, pl::TDateTime>> provisoes;
    std::set<std::pair<int, int>> contratos;
    for (const TnResultadoDesatualizado& x : todos)
      if (x.Resultado.Tipo == TnTipoResultado::Provisao && x.Resultado.Seq == provisao) {
        provisoes.insert({x.Resultado.Empresa, x.Resultado.Contrato, Mes(x.Resultado.DataInicial)});
        contratos.insert({x.Resultado.Empresa, x.Resultado.Contrato});
      }
    for (const auto& [empresa, contrato] : contratos)
      for (pl::TDateTime m = Mes(pl::IncMonth(de, -1)); provisoes.count({empresa, contrato, m}) != 0;
           m = Mes(pl::IncMonth(m, -1)))
        anteriores.insert({empresa, contrato, m});
  }
  // (A provision of the run's months is handed out by none of them: the
  // provision screens calculate it.)
  for (TnResultadoDesatualizado& x : todos)
    if (x.Resultado.Tipo == TnTipoResultado::Provisao
            ? x.Resultado.Seq == provisao && anteriores.count({x.Resultado.Empresa, x.Resultado.Contrato, Mes(x.Resultado.DataInicial)}) != 0
            : (periodo > 0 ? x.Resultado.Periodo == periodo : noMes(x.Compet) || noMes(x.Pgto)))
      d.push_back(std::move(x));
  return d;
}

std::vector<int> Empresas(const std::string& selecao) {
  std::vector<int> lista;
  const auto ds = pl::CriarListaEmpresa(selecao);
  for (ds->First(); !ds->Eof(); ds->Next()) lista.push_back(ds->Fields(0)->AsInteger());
  return lista;
}

}  // namespace

std::string RecusaResultadosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                           const std::string& leitor, int periodo, pl::TDateTime ate,
                                           int provisao) {
  TnEstadoResultados estado;
  const std::vector<TnResultadoDesatualizado> d = DoLeitor(empresas, compet, periodo, ate, estado, provisao);
  if (d.empty()) return {};
  std::string t = leitor +
                  " recusada: resultados da folha que ela lê estão desatualizados (leram o que mudou " +
                  "depois de calculados).";
  for (const std::string& l : LinhasResultadosDesatualizados(d, &estado)) t += " " + l + ".";
  t += " Calcule-os de novo, nesta ordem, e depois " + pl::LowerCase(leitor.substr(0, 1)) + leitor.substr(1) +
       " de novo. Nada foi gravado.";
  return t;
}

void RecusarResultadosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                     const std::string& leitor, int periodo, pl::TDateTime ate, int provisao) {
  const std::string recusa = RecusaResultadosDesatualizados(empresas, compet, leitor, periodo, ate, provisao);
  if (!recusa.empty()) throw pl::Exception(recusa);
}

void RecusarResultadosDesatualizados(const std::string& empresas, pl::TDateTime compet,
                                     const std::string& leitor, int periodo, pl::TDateTime ate, int provisao) {
  RecusarResultadosDesatualizados(Empresas(empresas), compet, leitor, periodo, ate, provisao);
}

int NomearResultadosDesatualizados(const std::string& empresas, pl::TDateTime compet,
                                   const std::string& leitor, pl::TnAviso& aviso, int periodo,
                                   pl::TDateTime ate) {
  return NomearResultadosDesatualizados(Empresas(empresas), compet, leitor, aviso, periodo, ate);
}

int NomearResultadosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                   const std::string& leitor, pl::TnAviso& aviso, int periodo,
                                   pl::TDateTime ate) {
  TnEstadoResultados estado;
  const std::vector<TnResultadoDesatualizado> d = DoLeitor(empresas, compet, periodo, ate, estado);
  if (d.empty()) return 0;
  aviso.AddTituloMensagem(
      leitor +
          ": resultados da folha desatualizados (leram o que mudou depois de calculados); "
          "calcule-os de novo, nesta ordem, e gere de novo o que foi feito deles",
      pl::ntMsgAviso);
  for (const auto& [resultado, linha] : Linhas(d, estado))
    aviso.AddAviso(linha, resultado.Empresa, resultado.Contrato);
  return static_cast<int>(d.size());
}

// ---- The tables the calculation reads ----------------------------------------------

const std::vector<TnTabelaLida>& TabelasLidas() {
  // Rows the run itself writes with its results and reads back while
  // writing them: none is what a result read.
  static const char* const kDaGravacao =
      "linhas que o próprio cálculo grava com os seus resultados e relê ao gravá-los";
  static const char* const kSemEncargos = "o recibo de férias não calcula os encargos da empresa: o mês os calcula";
  static const char* const kCatalogo = "o catálogo do banco: que tabelas e colunas existem";
  static const char* const kDaTela = "lida pela tela ao abrir, não pelo cálculo";
  static const char* const kESocial =
      "o estado dos eventos do eSocial da empresa: o cálculo recusa um mês fechado, não lê deles valores";
  static const char* const kDebitos = "os débitos feitos dos resultados, que o cálculo nomeia quando os refaz";
  static const char* const kOutrasEmpresas = "as outras empresas e os vínculos da pessoa fora desta empresa";
  static const char* const kTerceiros = "os pagamentos a terceiros e os seus encargos";
  static const char* const kSelecoes = "as seleções de eventos dos cargos e dos sindicatos";
  static const char* const kSindicato = "os dissídios dos sindicatos";
  static const char* const kDoSindicato =
      "o cadastro do sindicato do contrato mudou (a convenção, as contribuições, as médias)";
  static const char* const kDireitoFerias =
      "a tabela de direito de férias do tipo de contrato mudou (os dias de férias pelas faltas)";
  static const char* const kAnuidades =
      "a tabela de anuênios do contrato mudou (as faixas de tempo de serviço, o percentual ou os limites)";
  static const char* const kFaixasAdicionais =
      "as faixas de valores adicionais da tabela de anuênios do contrato mudaram (as faixas de salário ou os "
      "valores)";
  static const char* const kOperadoras = "as operadoras de plano de saúde da empresa e as suas faixas de preço";
  static const char* const kEstabDoRecibo =
      "o recibo de férias não calcula os encargos da empresa; os feriados do estabelecimento ele lê pela consulta "
      "dos feriados das suas datas";
  static const std::vector<TnTabelaLida> tabelas = {
      // Inputs, each in its part.
      {"AFASTAMENTO", "A", "A", "A", ""},
      {"BASEOUTROCONTR", "B", "B", "B", ""},
      {"DEPENDENTE", "N", "N", "N", ""},
      {"DEPENDEDUC", "N", "N", "N", ""},
      {"DEPENDPERIR", "N", "N", "N", ""},
      {"EVENTOFIXO", "F", "F", "F", ""},
      {"EVENTOVARIAVEL", "L", "?", "?",
       "os lançamentos do período de um cálculo de férias ou de rescisão (os do recibo e os da rescisão são "
       "FERIASMOVIM e RESCISAOMOVIM)"},
      {"FERIASMOVIM", "=", "L", "=", ""},
      {"RESCISAOMOVIM", "=", "=", "L", ""},
      {"FUNCCONTRATO", "ICD", "IC", "ICD", ""},
      {"FUNCOUTROCONTR", "O", "O", "O", ""},
      {"MULTIPLOVINCULOFUNC", "O", "O", "O", ""},
      {"FUNCSALARIO", "S", "S", "S", ""},
      {"RECIBOFERIAS", "V", "R", "=", ""},
      {"RESCISAO", "=", "?", "R", "a rescisão do contrato, lida pelo cálculo das férias"},
      // Results, each read by its own digest.
      {"CALCULOEVENTO", "=", "=", "=", ""},
      {"FERIASEVDCTO", "=", "=", "=", ""},
      {"FERIASEVENTO", "=", "=", "=", ""},
      {"RESCISAOEVENTO", "=", "=", "=", ""},
      // The run's own work: the contracts it calculates.
      {"CLCFOLHA", "-", "-", "-", "os contratos que o cálculo em curso calcula"},
      {"FUNCSELECAO", "-", "-", "-", "a seleção de contratos do cálculo em curso"},
      {"CAGEDREMUN", "-", "-", "-", kDaGravacao},
      {"CALCULOENCARGOS", "-", "-", "-", kDaGravacao},
      {"CALCULOESOCIAL", "-", "-", "-", kDaGravacao},
      {"CALCULOFUNCPLANOSAUDE", "-", "-", "-", kDaGravacao},
      {"CALCULOPENSAO", "-", "-", "-", kDaGravacao},
      {"CALCULOPROF", "-", "-", "-", kDaGravacao},
      {"CALCULORATEIO", "-", "-", "-", kDaGravacao},
      {"CALCULORESCISAOESOCIAL", "-", "-", "-", kDaGravacao},
      {"FUNCPERCALCULO", "-", "-", "-", kDaGravacao},
      {"FUNCPERCALCULOPGTO", "-", "-", "-", kDaGravacao},
      {"GRCS", "-", "-", "-", kDaGravacao},
      {"HISTCALCULOMENSAL", "-", "-", "-", kDaGravacao},
      {"IMPOSTOCALCULO", "-", "-", "-", kDaGravacao},
      {"MEMORIACALCULO", "-", "-", "-", kDaGravacao},
      // Written by other calculations of the contract, read as tables, not
      // as the results that wrote them.
      // The union contributions of earlier competences, as they stood
      // before the result's own (its query recorded with it, part "E"):
      // the months that calculated or paid them are read before it.
      {"CALCCONTRSIND", "E", "E", "E",
       "as contribuições sindicais do contrato calculadas ou pagas antes da competência mudaram"},
      {"CALCULOEVENTODIF", "?", "?", "?",
       "as diferenças de dissídio gravadas pelos meses do ano, que o 13º soma"},
      {"DEBITOFOLHA", "-", "-", "-",
       "o cálculo lê os débitos de folha só para recusar refazer um pagamento já baixado ou com protocolo e "
       "para avisar dos vencidos: nenhum valor do resultado sai deles"},
      {"IRRFFOLHA", "-", "-", "-",
       "o cálculo lê do IRRF gravado só a maior sequência do contrato, para numerar as linhas que grava, e os "
       "dias de pagamento das linhas que ele mesmo regrava; o IRRF de outros cálculos do mês ele lê pelos "
       "resultados deles (os seus eventos)"},
      {"SINDDISSIDIOCALCULOPARCDET", "?", "?", "?", "as parcelas de dissídio de períodos anteriores"},
      // The contract's other records the calculation reads: its queries of
      // them recorded with the result, each with what changed.
      {"ADTOFERIAS", "E", "E", "E", "o adiantamento de férias do contrato mudou"},
      {"AFASTAMENTOPROF", "E", "E", "E", "os afastamentos de professor do contrato mudaram"},
      {"EVENTOINTERMITENTEVAR", "E", "E", "E", "os lançamentos do contrato intermitente mudaram"},
      {"FAIXAREMUN", "E", "E", "E", "as faixas de remuneração do contrato mudaram"},
      {"FUNCADICIONAL", "E", "E", "E", "os adicionais do contrato mudaram"},
      {"FUNCANUIDADE", "E", "E", "E", "os anuênios do contrato mudaram"},
      {"FUNCAVISOPREVIO", "E", "E", "E", "o aviso prévio do contrato mudou"},
      {"FUNCAVISOPREVIOCANC", "E", "E", "E", "o cancelamento do aviso prévio do contrato mudou"},
      {"FUNCBENEFICIO", "E", "E", "E", "os benefícios do contrato mudaram"},
      {"FUNCCARGO", "E", "E", "E", "o cargo do contrato mudou"},
      {"FUNCCONTRANT", "E", "E", "E", "os contratos anteriores da pessoa mudaram"},
      {"FUNCCONTRATOPRE", "E", "E", "E", "a pré-admissão do contrato mudou"},
      {"FUNCCONTRINTERMITENTE", "E", "E", "E", "as convocações do contrato intermitente mudaram"},
      {"FUNCDOCITEM", "E", "E", "E", "os documentos do contrato mudaram"},
      {"FUNCDOCUMENTO", "E", "E", "E", "os documentos do contrato mudaram"},
      {"FUNCESCALA", "E", "E", "E", "a escala de trabalho do contrato mudou"},
      {"FUNCESCALAVALETRANSP", "E", "E", "E", "o vale-transporte da escala do contrato mudou"},
      {"QTDEVTRANSPDET", "E", "E", "E", "o vale-transporte calculado do contrato mudou"},
      {"FUNCESTABIL", "E", "E", "E", "as estabilidades do contrato mudaram"},
      {"FUNCEXAMEMED", "E", "E", "E", "os exames médicos do contrato mudaram"},
      {"FUNCEXCECAOQUEBRACAIXA", "E", "E", "E", "a quebra de caixa do contrato mudou"},
      {"FUNCHISTANUIDADE", "E", "E", "E", "o histórico de anuênios do contrato mudou"},
      {"FUNCLOCAL", "E", "E", "E", "o local de trabalho do contrato mudou"},
      {"FUNCPLANOSAUDE", "E", "E", "E", "o plano de saúde do contrato mudou"},
      {"FUNCPLANOSAUDEDEPEND", "E", "E", "E", "os dependentes do plano de saúde do contrato mudaram"},
      {"FUNCPLANOSAUDEDESPESA", "E", "E", "E", "as despesas do plano de saúde do contrato mudaram"},
      {"FUNCPREVIDCOMPL", "-", "-", "-",
       "o cadastro da previdência complementar, lido depois do cálculo só para avisar dos contratos sem ele: "
       "nenhum valor do resultado sai dele"},
      {"FUNCPREVPRIVADADET", "E", "E", "E", "a previdência privada do contrato mudou"},
      {"FUNCPREVPRIVADAVAR", "E", "E", "E", "a previdência privada do contrato mudou"},
      {"FUNCRATEIO", "E", "E", "E", "o rateio do contrato mudou"},
      {"FUNCSEGURO", "E", "E", "E", "o seguro de vida do contrato mudou"},
      {"FUNCSEGUROPROP", "E", "E", "E", "o seguro de vida do contrato mudou"},
      {"FUNCSINDICATO", "E", "E", "E", "o sindicato do contrato mudou"},
      {"INTERMITENTEEVENTO", "E", "E", "E", "os eventos do contrato intermitente mudaram"},
      {"PENSAOJUD", "E", "E", "E", "a pensão alimentícia do contrato mudou"},
      {"PENSAOJUDEV", "E", "E", "E", "os eventos da pensão alimentícia do contrato mudaram"},
      // Opened and closed by the monthly runs as the contract goes on: the
      // termination and the vacation provisions compare the columns they
      // take, not who wrote them nor when.
      {"PERIODOAQUIS", "-", "-", "G",
       "o mês lê os períodos aquisitivos só para abrir o seguinte e marcar o perdido por faltas, que ele mesmo "
       "grava, e para os avisos de férias; o recibo paga os dias gravados nele (as faltas, o fim e a situação "
       "do período não mudam o que ele paga): nenhum valor de um nem do outro sai deles"},
      {"PERIODOCALCULOPARCFUNCEVENTO", "E", "E", "E", "as parcelas de eventos do contrato no período mudaram"},
      {"PROGFERIAS", "E", "E", "E", "a programação de férias do contrato mudou"},
      {"RECIBOFERIASDIASDESCON", "E", "E", "E", "os dias das férias que não contam como férias mudaram"},
      {"RECIBOINTERMITENTE", "E", "E", "E", "os recibos do contrato intermitente mudaram"},
      {"REDUCAOCONTRATOTRABALHO", "E", "E", "E", "a redução de jornada e salário do contrato mudou"},
      {"RESCISAORATEIO", "E", "E", "E", "o rateio da rescisão do contrato mudou"},
      {"RESILICAO", "E", "E", "E", "a redução de aulas do professor mudou"},
      {"VALE", "E", "E", "E", "os vales do contrato mudaram"},
      {"VALEPARCELA", "E", "E", "E", "as parcelas dos vales do contrato mudaram"},
      // The company's rows the contract's result reads by its own keys (its
      // person, job, schedule, union, the holidays of its dates): a query of
      // them through the contract's records is recorded with the result, as
      // "E" (the run read them beside other tables, for every contract).
      {"FUNCPESSOA", "E", "E", "E", "o cadastro da pessoa mudou (o nascimento, o sexo, a instrução ou o CPF)"},
      {"CARGO", "E", "E", "E", "o cadastro do cargo do contrato mudou"},
      {"ESCALA", "E", "E", "E", "o cadastro da escala do contrato mudou (as horas do mês, da semana, do dia)"},
      {"ESCALADETALHE", "E", "E", "E", "os dias da escala do contrato mudaram"},
      {"HORARIO", "E", "E", "E", "os horários da escala do contrato mudaram"},
      {"HORARIODETALHE", "E", "E", "E", "os horários da escala do contrato mudaram"},
      {"FERIADO", "E", "E", "E", "os feriados das datas do resultado mudaram"},
      {"SINDICATO", "E", "E", "E", kDoSindicato},
      {"SINDCONTRIB", "E", "E", "E", kDoSindicato},
      {"SINDCONVENCAO", "E", "E", "E", kDoSindicato},
      {"SINDEXCECAOMEDIA", "E", "E", "E", kDoSindicato},
      {"SINDEXCECAOMEDIADET", "E", "E", "E", kDoSindicato},
      {"SINDEXCECAOMEDIAEVENTO", "E", "E", "E", kDoSindicato},
      {"SINDICATOANUIDADE", "E", "E", "E", kDoSindicato},
      {"SINDNORMATIVO", "E", "E", "E", kDoSindicato},
      {"SINDTEMPOTRAB", "E", "E", "E", kDoSindicato},
      // Rule tables read by a code the contract holds: the cause of its
      // termination, its type's vacation days by the absences, the motives
      // of its rows, its length-of-service tables and their salary bands;
      // and the company's cashier's allowance.
      {"CAUSADEMISSAO", "E", "-", "E",
       "a causa de demissão da rescisão do contrato mudou (a guia do FGTS rescisório ou o motivo do "
       "desligamento)"},
      {"DIREITOFERIAS", "-", "-", "E", kDireitoFerias},
      {"DIRFERIASDET", "-", "-", "E", kDireitoFerias},
      {"MOTIVO", "E", "E", "E",
       "os motivos de alteração do contrato mudaram (o tipo da alteração: a redução de jornada ou a suspensão)"},
      {"QUEBRACAIXAEMPRESA", "E", "E", "E", "a regra da quebra de caixa da empresa mudou"},
      {"ANUIDADE", "E", "E", "E", kAnuidades},
      {"ANUIDADEHIST", "E", "E", "E", kAnuidades},
      {"ANUIDADEITEM", "E", "E", "E", kAnuidades},
      {"EMPRESAANUIDADE", "E", "E", "E", "a regra de anuênios da empresa mudou (o percentual, os anos ou o teto)"},
      {"FAIXAVALORADICIONAL", "E", "E", "E", kFaixasAdicionais},
      {"FAIXAVALORADICIONALHIST", "E", "E", "E", kFaixasAdicionais},
      {"FAIXAVALORADICIONALITEM", "E", "E", "E", kFaixasAdicionais},
      // The company's and the system's tables (no contract's rows). Inputs,
      // each in its part: the official tables of the result's dates, the
      // company's rates, the kinds of leave and of contract.
      {"FAIXAINSS", "J", "J", "J", ""},
      {"TABELAINSSPER", "JU", "JU", "JU", ""},
      {"TABELAIRRF", "K", "K", "K", ""},
      {"FAIXAIRRF", "K", "K", "K", ""},
      {"REDUCAOIRRF", "K", "K", "K", ""},
      {"FAIXASALFAM", "H", "-", "H", "o recibo de férias não paga salário-família: o mês o paga"},
      {"GPS", "T", "-", "T", kSemEncargos},
      {"INTEGRACAOFAPESTAB", "T", "-", "T", kSemEncargos},
      {"INTEGRACAOFAPOUTEMP", "T", "-", "T", kSemEncargos},
      {"SITUACAO", "A", "A", "A", ""},
      {"TIPOCONTRATO", "C", "C", "C", ""},
      {"PERIODOCALCULO", "P", "?", "?", "o período do mês que o recibo e a rescisão leem (as suas datas e o pagamento)"},
      // Not inputs: what the run is and may do, not what it calculates.
      {"RDB$DATABASE", "-", "-", "-", kCatalogo},
      {"RDB$RELATIONS", "-", "-", "-", kCatalogo},
      {"RDB$RELATION_FIELDS", "-", "-", "-", kCatalogo},
      {"PG_ATTRIBUTE", "-", "-", "-", kCatalogo},
      {"PG_CLASS", "-", "-", "-", kCatalogo},
      {"USUARIO", "-", "-", "-", "o usuário que calcula, lido com a marca de cálculo em curso da empresa"},
      {"MOXNOTIFICACAO", "-", "-", "-", "as notificações mostradas ao usuário"},
      {"MOXNOTIFICACAOEMP", "-", "-", "-", "as notificações mostradas ao usuário"},
      {"CONSULTAPERSONALIZADA", "-", "-", "-", kDaTela},
      {"SEQUENCIAPROCESSOS", "-", "-", "-", kDaTela},
      {"EMPRESASELECAO", "-", "-", "-", "a seleção de empresas do cálculo em curso"},
      {"ESOCIALTRANSACAO", "-", "-", "-", kESocial},
      {"ESOCIALEVENTO", "-", "-", "-", kESocial},
      {"ESOCIALDADOSS1298", "-", "-", "-", kESocial},
      {"ESOCIALDADOSS1299", "-", "-", "-", kESocial},
      {"IMPPORTALESOCIALIMPORTANDO", "-", "-", "-", "a marca de uma importação do eSocial em curso, que o cálculo espera"},
      {"DEBITOFEDERAL", "-", "-", "-", kDebitos},
      {"DEBITOFGTS", "-", "-", "-", kDebitos},
      {"EVENTOHISTORICOHS", "-", "-", "-",
       "o histórico das mudanças da ordem de cálculo dos eventos: a ordem em vigor é do cadastro do evento"},
      // The events' registry and rules: of each event the result used, and
      // what kept out the others its calculation looked up.
      {"EVENTO", "G", "G", "G", ""},
      {"EVENTOANTECIPFERIAS", "G", "G", "G", ""},
      {"EVENTOBASE", "G", "G", "G", ""},
      {"EVENTOEMP", "G", "G", "G", ""},
      {"EVENTOEMPRESA", "G", "G", "G", ""},
      {"EVENTOFIXOPADRAO", "G", "G", "G", ""},
      {"EVENTOFORMULA", "G", "G", "G", ""},
      {"EVENTOFORMULACAMPO", "G", "G", "G", ""},
      {"EVENTOPROCESSO", "G", "G", "G", ""},
      {"EVENTOPROCESSODET", "G", "G", "G", ""},
      {"PROCESSOJUDADM", "G", "G", "G", ""},
      {"EVENTOSELECAO", "G", "G", "G", ""},
      {"EVENTOSITUACAO", "G", "G", "G", ""},
      {"EVENTOSUBST", "G", "G", "G", ""},
      {"EVENTOTIPOCALC", "G", "G", "G", ""},
      {"EVENTOTPCONTR", "G", "G", "G", ""},
      // Inputs the list does not record yet, each with what it holds.
      {"CFGEMPRESAMOX", "W", "W", "W", ""},
      {"CFGEMPRESAMOXOPCAO", "W", "W", "W", ""},
      {"ACRESCIMOSAT", "Z", "-", "Z", kSemEncargos},
      {"ASSIDUIDADEDETALHE", "?", "?", "?",
       "as regras do prêmio de assiduidade do código da empresa, que as férias, a rescisão e o 13º salário "
       "leem (a folha mensal paga o prêmio pelas regras do sindicato)"},
      {"CFGEMPRESAKIV", "?", "?", "?", "o enquadramento da empresa, que zera o RAT e o FAP dos encargos do tipo 4"},
      {"CFGESTABMOX", "Z", "-", "Z", kEstabDoRecibo},
      {"CFGESTABMOXLOTACAO", "Z", "-", "Z", kSemEncargos},
      {"CFGPREVPRIVADA", "?", "?", "?", "a configuração da previdência privada"},
      {"CONVOCACAOINTERMITENTE", "?", "?", "?", "as convocações dos intermitentes"},
      {"COTACAO", "?", "?", "?", "as cotações das moedas de valores em outra moeda"},
      {"MOEDA", "?", "?", "?", "as cotações das moedas de valores em outra moeda"},
      {"DOCUMENTO", "?", "?", "?", "os documentos e exames que os eventos pedem"},
      {"EXAMEMEDICO", "?", "?", "?", "os documentos e exames que os eventos pedem"},
      {"EMPRESA", "-", "-", "-", "o código e o nome da empresa: nenhum valor dos resultados sai deles"},
      {"ESTAB", "Z", "-", "Z", kEstabDoRecibo},
      {"ESOCIALCFG", "?", "?", "?",
       "a classificação tributária da empresa no eSocial (a desoneração da folha, o faseamento e a contribuição "
       "sobre a produção, nos encargos)"},
      {"ESOCIALINCIRRF", "?", "?", "?", "as incidências de IRRF do eSocial que classificam as bases gravadas"},
      {"ESTRUTURA", "?", "?", "?", "a estrutura das contas, lida por procedimentos de eventos"},
      {"GPSCONVENIO", "?", "?", "?", "os convênios e as receitas da GPS"},
      {"GPSRECEITASIMPLES", "?", "?", "?", "os convênios e as receitas da GPS"},
      {"INSSRECEITA", "?", "?", "?", "os convênios e as receitas da GPS"},
      {"IMPOSTODETALHE", "?", "?", "?", "os códigos de receita dos impostos"},
      {"MULTIPLOVINCULO", "?", "?", "?", kOutrasEmpresas},
      {"MULTIPLOVINCULOTERC", "?", "?", "?", kOutrasEmpresas},
      {"MULTIPLOVINCFORATOVARIS", "?", "?", "?", kOutrasEmpresas},
      {"MULTVINCFORATOVARISBASE", "?", "?", "?", kOutrasEmpresas},
      {"OPCAOSISTEMA", "W", "W", "W", ""},
      {"ORGANOGRAMA", "?", "?", "?", "o organograma e as suas lotações tributárias"},
      {"ORGANOGRAMALOTACAO", "?", "?", "?", "o organograma e as suas lotações tributárias"},
      {"OUTRAEMPEMP", "?", "?", "?", kOutrasEmpresas},
      {"OUTRAEMPEMPLOTACAO", "?", "?", "?", kOutrasEmpresas},
      {"OUTRAEMPRESA", "?", "?", "?", kOutrasEmpresas},
      {"PERIODOCALCULOOUTINF", "?", "?", "?", "as outras informações e as parcelas dos períodos"},
      {"PERIODOCALCULOPARC", "?", "?", "?", "as outras informações e as parcelas dos períodos"},
      {"PERIODOCALCULOPARCEVENTO", "?", "?", "?", "as outras informações e as parcelas dos períodos"},
      {"PROFTIPOAULA", "?", "?", "?", "os tipos de aula dos professores"},
      {"REGRAENCARGOESOCIAL", "?", "?", "?", "as regras dos encargos declarados ao eSocial"},
      {"SELECAO", "?", "?", "?", kSelecoes},
      {"SINDSELECAO", "?", "?", "?", kSelecoes},
      {"SERVICOTERC", "?", "?", "?", kTerceiros},
      {"TERCEIRO", "?", "?", "?", kTerceiros},
      {"TERCEIROPGTO", "?", "?", "?", kTerceiros},
      {"TERCEIROPGTOENCARGOS", "?", "?", "?", kTerceiros},
      {"TERCEIROPGTOSERVICO", "?", "?", "?", kTerceiros},
      {"SINDDISSIDIO", "?", "?", "?", kSindicato},
      {"SINDDISSIDIOEMPRESA", "?", "?", "?", kSindicato},
      {"SINDDISSIDIOPARCELA", "?", "?", "?", kSindicato},
      {"TABELAALIQUOTACODIGOFPAS", "?", "?", "?", "as alíquotas de terceiros de cada FPAS"},
      {"TIPOVALE", "?", "?", "?", "os tipos de vale e as suas tarifas"},
      {"EMPOPERADORAPLANOSAUDE", "?", "?", "?", kOperadoras},
      {"OPERADORATIPOPLANOSAUDE", "?", "?", "?", kOperadoras},
      {"OPERTPPLANOSAUDEHIST", "?", "?", "?", kOperadoras},
      {"OPERTPPLANOSAUDEDET", "?", "?", "?", kOperadoras},
  };
  return tabelas;
}

int ProcedimentoDoCadastro(const std::string& tabela) {
  static const std::map<std::string, int> t = {{"FUNCPLANOSAUDE", 68},       {"FUNCPLANOSAUDEDEPEND", 68},
                                               {"FUNCPLANOSAUDEDESPESA", 68}, {"FUNCESCALAVALETRANSP", 57},
                                               {"QTDEVTRANSPDET", 57}};
  const auto it = t.find(tabela);
  return it == t.end() ? 0 : it->second;
}

const std::vector<TnTabelaLidaPelaProvisao>& TabelasLidasPelasProvisoes() {
  static const char* const kSemRetencao =
      "a provisão não retém o INSS nem o IRRF do empregado e não paga salário-família";
  static const char* const kSoDoContrato = "a provisão de um contrato não soma os outros contratos da pessoa";
  static const std::vector<TnTabelaLidaPelaProvisao> tabelas = [] {
    std::vector<TnTabelaLidaPelaProvisao> r = {
      // Its month's results: which there are (the periods, the receipts
      // touching the month), each read by its own digest.
      {"PERIODOCALCULO", "Q", ""},
      {"RECIBOFERIAS", "Q", ""},
      {"EVENTOVARIAVEL", "-", "os lançamentos do mês entram na provisão pelos resultados do mês, que ela lê"},
      {"PROVISAO13", "=", ""},
      {"PROVISAOFERIAS", "=", ""},
      {"PROVISAOFERIASEMDIAS", "=", ""},
      {"PROVISAOFERIASEMDIASRATEIO", "-",
       "o rateio que a própria provisão grava, relido ao gravá-lo para tirar as linhas que ela não grava mais"},
      // Its charges: the company's rates of its month.
      {"GPS", "T", ""},
      {"INTEGRACAOFAPESTAB", "T", ""},
      {"INTEGRACAOFAPOUTEMP", "T", ""},
      {"BASEOUTROCONTR", "-", kSemRetencao},
      {"DEPENDENTE", "-", kSemRetencao},
      {"FAIXAINSS", "-", kSemRetencao},
      {"FAIXAIRRF", "-", kSemRetencao},
      {"FAIXASALFAM", "-", kSemRetencao},
      {"REDUCAOIRRF", "-", kSemRetencao},
      {"TABELAINSSPER", "-", kSemRetencao},
      {"TABELAIRRF", "-", kSemRetencao},
      {"FUNCOUTROCONTR", "-", kSoDoContrato},
      {"MULTIPLOVINCULOFUNC", "-", kSoDoContrato},
      {"GRUPOEMPRESA", "-", "os grupos de processamento, lidos para a seleção das empresas"},
      {"RESULTADOLEITURA", "-", "o que os resultados do mês leram, conferido antes de a provisão calculá-los"},
      {"LEITURACOMANDO", "-", "o que os resultados do mês leram, conferido antes de a provisão calculá-los"},
      {"INTERMITENTEMOVIM", "?", "o movimento dos contratos intermitentes"},
      {"PERIODOAQUIS", "G", ""},
      {"DEPENDEDUC", "-", kSemRetencao},
      {"DEPENDPERIR", "-", kSemRetencao},
      {"CALCCONTRSIND", "-", "a provisão não desconta contribuição sindical"},
      {"CAUSADEMISSAO", "-", "a provisão não lê a causa de demissão: provisiona o contrato enquanto ele corre"},
    };
    // The contract's records whose queries the month's results record: the
    // provision records its own as they do.
    for (const TnTabelaLida& t : TabelasLidas())
      if ((std::string_view(t.Periodo) == "E" || std::string_view(t.Recibo) == "E" ||
           std::string_view(t.Rescisao) == "E") &&
          std::none_of(r.begin(), r.end(), [&](const TnTabelaLidaPelaProvisao& x) {
            return std::string_view(x.Tabela) == t.Tabela;
          }))
        r.push_back({t.Tabela, "E", t.Porque});
    return r;
  }();
  return tabelas;
}
