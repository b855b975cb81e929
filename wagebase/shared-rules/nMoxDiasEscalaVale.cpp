/*
 * Builds an employee's day list by walking two cursors in step: the scale's cycle, one row per
 * day, and the contract's scale history. Each day then gets its schedule kind, with holidays
 * applied last. PosicionarEscala and ProximoDiaDoCiclo share the cursor positions and the cycle
 * fields, so nothing else may move those cursors while a list is being built. Absences are tested
 * separately, day by day. The batch class at the end collects detail rows and writes them in one
 * go, leaving out repeated keys.
 */
#include "wagebase/shared-rules/nMoxDiasEscalaVale.h"

#include <cmath>
#include <set>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/MergeUpsert.h"

namespace {

pl::Variant Dt(pl::TDateTime d) { return pl::Variant::FromDate(d); }

int Inteiro(pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0);
}

// A null date reads as 0, which the callers take as "no date".
pl::TDateTime Data(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}

// A flag column read as true for '1', 'S' or 'T' (or a non-zero number).
bool Flag(pl::TField* f) {
  if (!f || f->IsNull()) return false;
  const std::string s = pl::UpperCase(pl::Trim(f->AsString()));
  return s == "1" || s == "S" || s == "T" || s == "TRUE";
}

// An approximate key search can stop on a neighbouring contract's row, so its result counts only
// after this test.
bool DoContrato(pl::TnClientDataSet& ds, std::int32_t empresa, std::int32_t contrato) {
  return !ds.Eof() && Inteiro(ds, "CODIGOEMPRESA") == empresa && Inteiro(ds, "CODIGOFUNCCONTR") == contrato;
}

}  // namespace

// Wednesday is day 3 and goes back two days; Sunday is day 7 and goes back six.
pl::TDateTime SegundaFeira(pl::TDateTime d) { return pl::DateOf(d) - (pl::DayOfTheWeek(d) - 1); }

pl::TDateTime DataNoCiclo(pl::TDateTime x, pl::TDateTime d0, pl::TDateTime d1) {
  // Both ends count: a cycle from day 100 to day 106 has n = 7, and day 115 gives 15 % 7 = 1, so
  // day 101. Day 98 gives -2 and stays 98, before the cycle. An end before the start leaves the
  // date unchanged.
  const long n = static_cast<long>(std::trunc(d1 - d0)) + 1;
  if (n <= 0) return x;
  const long r = static_cast<long>(std::trunc(x - d0)) % n;  // keeps the sign of the dividend
  return d0 + static_cast<double>(r);
}

// With the scale's own table the establishment is not looked up at all. Otherwise a contract
// without a location row for the day, or an establishment without configuration, means no holiday.
bool EhFeriadoDoDia(pl::TnClientDataSet& funcLocal, pl::TnClientDataSet& cfgEstabMox, pl::TnClientDataSet& feriado,
                    std::int32_t empresa, std::int32_t contrato, pl::TDateTime dia, bool tabelaPropria,
                    std::int32_t codigoTabFeriado) {
  std::int32_t tabela = codigoTabFeriado;
  if (!tabelaPropria) {
    // the establishment the contract belonged to on the day
    if (!funcLocal.GotoKeyAproximado(pl::gkaMEIG, {empresa, contrato, Dt(dia)}) ||
        !DoContrato(funcLocal, empresa, contrato))
      return false;
    if (!cfgEstabMox.FindKey({empresa, Inteiro(funcLocal, "CODIGOESTAB")})) return false;
    tabela = Inteiro(cfgEstabMox, "CODIGOTABFERESCALA");
  }
  return feriado.FindKey({tabela, Dt(dia)});
}

double ValorEmVigor(pl::TnClientDataSet& ds, const char* campoA, std::int32_t a, const char* campoB, std::int32_t b,
                    pl::TDateTime dia, const char* coluna) {
  if (!ds.GotoKeyAproximado(pl::gkaMEIG, {a, b, Dt(dia)})) return 0;
  // The nearest earlier key may belong to another pair (a, b) when this one has no row up to the
  // day; that value must not be used.
  if (Inteiro(ds, campoA) != a || Inteiro(ds, campoB) != b) return 0;
  pl::TField* f = ds.FieldByName(coluna);
  return f->IsNull() ? 0 : f->AsFloat();
}

TnMoxDiasEscalaVale::TnMoxDiasEscalaVale(const TCursoresDiasEscala& cursores, const TRegraDiasEscala& regra)
    : c_(cursores), regra_(regra) {}

// Expects the history cursor on the row that brought in this scale, and leaves it on the following
// row.
void TnMoxDiasEscalaVale::PosicionarEscala(std::int32_t escala, pl::TDateTime dia) {
  pl::TnClientDataSet& e = *c_.Escala;
  escala_ = escala;
  inicioCiclo_ = fimCiclo_ = 0;
  if (e.GotoKeyAproximado(pl::gkaMAIG, {escala}) && Inteiro(e, "CODIGOESCALA") == escala) {
    inicioCiclo_ = Data(e, "DATA");
    // The last key below escala + 1 is the scale's last row, which gives the end of the cycle.
    if (e.GotoKeyAproximado(pl::gkaME, {escala + 1}) && Inteiro(e, "CODIGOESCALA") == escala)
      fimCiclo_ = Data(e, "DATA");
  }
  // The searches above moved the cursor to the ends of the cycle, so the day's own row is looked
  // up after them.
  posicionado_ = e.FindKey({escala, Dt(DataNoCiclo(dia, inicioCiclo_, fimCiclo_))});
  escalaAtual_ = posicionado_ ? escala : 0;
  if (!posicionado_) e.LimparBuffers();
  // the next change of the contract's history
  pl::TnClientDataSet& h = *c_.FuncEscala;
  // GerarDiasEscala reads the new scale code from this row once the day reaches troca_.
  h.Next();
  troca_ = DoContrato(h, empresa_, contrato_) ? Data(h, "DATAINICIAL") : 0;
}

// While positioned, one row forward is one day forward. Without a row, as on dates before the
// cycle starts, each new day is searched by date until one is found.
void TnMoxDiasEscalaVale::ProximoDiaDoCiclo(pl::TDateTime dia) {
  pl::TnClientDataSet& e = *c_.Escala;
  if (posicionado_) {
    e.Next();
    // the cycle starts over after its last day
    if (e.Eof() || Inteiro(e, "CODIGOESCALA") != escala_)
      posicionado_ = e.GotoKeyAproximado(pl::gkaMAIG, {escala_}) && Inteiro(e, "CODIGOESCALA") == escala_;
  } else {
    posicionado_ = e.FindKey({escala_, Dt(DataNoCiclo(dia, inicioCiclo_, fimCiclo_))});
  }
  escalaAtual_ = posicionado_ ? escala_ : 0;
  if (!posicionado_) e.LimparBuffers();
}

std::vector<TDadosEscala> TnMoxDiasEscalaVale::GerarDiasEscala(std::int32_t empresa, std::int32_t contrato,
                                                               pl::TDateTime inicio, pl::TDateTime fim) {
  std::vector<TDadosEscala> dias;
  // Times are dropped so that the day count is whole and the equality test against troca_ can
  // match.
  inicio = pl::DateOf(inicio);
  fim = pl::DateOf(fim);
  if (inicio > fim) return dias;
  empresa_ = empresa;
  contrato_ = contrato;
  // the history row in force on the first day; the contract's first one
  // when its history starts later
  pl::TnClientDataSet& h = *c_.FuncEscala;
  if (!(h.GotoKeyAproximado(pl::gkaMEIG, {empresa, contrato, Dt(inicio)}) && DoContrato(h, empresa, contrato)) &&
      !(h.GotoKeyAproximado(pl::gkaMAIG, {empresa, contrato}) && DoContrato(h, empresa, contrato)))
    throw pl::Exception("Funcionário sem escala!");
  PosicionarEscala(Inteiro(h, "CODIGOESCALA"), inicio);

  pl::TnClientDataSet& e = *c_.Escala;
  // Both ends are included: the 1st to the 31st gives 31 days.
  const int n = static_cast<int>(std::trunc(fim - inicio)) + 1;
  dias.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const pl::TDateTime dia = inicio + i;
    if (i > 0) {
      if (troca_ > 0 && dia == troca_)
        PosicionarEscala(Inteiro(h, "CODIGOESCALA"), dia);
      else
        ProximoDiaDoCiclo(dia);
    }
    const std::int32_t horario = posicionado_ ? Inteiro(e, "CODIGOHORARIO") : 0;
    int tipo = c_.Horario->FindKey({horario}) ? Inteiro(*c_.Horario, "TIPOHORARIO") : thNone;
    // DayOfWeek counts from Sunday = 1, so 7 is Saturday, unlike DayOfTheWeek in SegundaFeira. The
    // else keeps a normal day just turned into thSabado from going on to thFolga.
    if (regra_.SabadoPelaEscala && pl::DayOfWeek(dia) == 7) {
      if (tipo == thNormal)
        tipo = thSabado;
      else if (tipo == thSabado)
        tipo = thFolga;
    }
    const bool tabelaPropria = posicionado_ && Inteiro(e, "TABELAFERIADO") == 1;
    const std::int32_t tabela = posicionado_ ? Inteiro(e, "CODIGOTABFERIADO") : 0;
    // Tested last, so a holiday replaces whatever kind the schedule gave, days off included. A day
    // without a cycle row uses the establishment's table.
    if (EhFeriadoDoDia(*c_.FuncLocal, *c_.CfgEstabMox, *c_.Feriado, empresa, contrato, dia, tabelaPropria, tabela))
      tipo = thFeriado;
    dias.emplace_back(dia, escalaAtual_, horario, 1, static_cast<TTipoHorarios>(tipo));
  }
  return dias;
}

bool TnMoxDiasEscalaVale::EstaAfastado(std::int32_t empresa, std::int32_t contrato, pl::TDateTime dia) {
  AvisoDataPrevTermino = false;
  if (!AfastamentoReduz) return false;
  pl::TnClientDataSet& a = *c_.Afastamento;
  // Starts from the contract's latest absence beginning on or before the day.
  if (!a.GotoKeyAproximado(pl::gkaMEIG, {empresa, contrato, Dt(dia)}) || !DoContrato(a, empresa, contrato)) {
    a.LimparBuffers();
    return false;
  }
  bool resposta = false;
  // The walk does not stop at the answer: each row sets AvisoDataPrevTermino again, so the last
  // row decides it.
  for (; DoContrato(a, empresa, contrato); a.Next()) {
    if (!resposta && Data(a, "DATAAFAST") <= dia) {
      const pl::TDateTime termino = Data(a, "DATATERMINO");
      // An absence without an end date is still open, and the end day itself is covered: one
      // ending on the 15th covers the 15th but not the 16th. The situation's column then decides
      // whether the day is lost.
      if (termino <= 0 || termino >= dia) resposta = Flag(a.FieldByName(regra_.ColunaDiminui));
    }
    const pl::TDateTime prev = Data(a, "DATAPREVTERMINO");
    // With a foreseen end of 20 March, the warning can apply from 1 March on.
    AvisoDataPrevTermino =
        prev > 0 && dia >= pl::StartOfTheMonth(prev) && Inteiro(a, "ENVIARDATATERMINOESOCIAL") == 2;
  }
  if (a.Eof()) a.LimparBuffers();
  return resposta;
}

// Counts calendar days whatever their schedule kind. It rebuilds the day list, so it moves the
// shared cursors and raises when the contract has no scale.
int TnMoxDiasEscalaVale::ContarDiasAfastado(std::int32_t empresa, std::int32_t contrato, pl::TDateTime inicio,
                                           pl::TDateTime fim) {
  int dias = 0;
  for (const TDadosEscala& d : GerarDiasEscala(empresa, contrato, inicio, fim))
    if (EstaAfastado(empresa, contrato, d.DataEscala)) ++dias;
  return dias;
}

std::string SQLInserirSeNaoExiste(const char* tabela, const std::vector<TColunaDetalhe>& colunas, const char* chave) {
  const pl::TTipoCon tipo = pl::TipoConDoProcesso();
  std::string origem = "SELECT ", nomes, valores;
  for (std::size_t i = 0; i < colunas.size(); ++i) {
    const TColunaDetalhe& c = colunas[i];
    const std::string sep = i ? ", " : "";
    origem += sep + "CAST(:" + c.Parametro + " AS " + c.Tipo + ") AS " + c.Coluna;
    nomes += sep + c.Coluna;
    valores += sep + "O." + c.Coluna;
  }
  // Firebird needs a table in every SELECT, and RDB$DATABASE has exactly one row; PostgreSQL
  // accepts a SELECT without FROM.
  if (tipo != pl::TTipoCon::PostgreSQL) origem += " FROM RDB$DATABASE";
  std::string condicao;
  // The key "A, B" becomes "D.A = O.A AND D.B = O.B".
  for (const std::string& k : pl::StrToStrArray(chave, ",")) {
    const std::string col = pl::Trim(k);
    condicao += (condicao.empty() ? "" : " AND ") + std::string("D.") + col + " = O." + col;
  }
  pl::TMergeUpsert m(tipo, tabela, "D", nomes, origem);
  m.Merge("O", condicao, valores).Upsert(chave);
  return m.toSQL();
}

// sql_ is built from the member colunas_, since the argument has already been moved from; colunas_
// must stay declared before sql_. The columns hold bare pointers, so their strings must outlive
// the batch.
TLoteDetalhe::TLoteDetalhe(const char* tabela, std::vector<TColunaDetalhe> colunas, const char* chave)
    : colunas_(std::move(colunas)), sql_(SQLInserirSeNaoExiste(tabela, colunas_, chave)) {
  std::string nomes, valores;
  for (std::size_t i = 0; i < colunas_.size(); ++i) {
    nomes += (i ? ", " : "") + std::string(colunas_[i].Coluna);
    valores += (i ? ", :" : ":") + std::string(colunas_[i].Parametro);
  }
  sqlInsercao_ = "INSERT INTO " + std::string(tabela) + " (" + nomes + ") VALUES (" + valores + ")";
  for (const std::string& k : pl::StrToStrArray(chave, ",")) {
    const std::string col = pl::Trim(k);
    for (std::size_t i = 0; i < colunas_.size(); ++i)
      if (pl::SameText(colunas_[i].Coluna, col)) chave_.push_back(i);
  }
}

// Values are copied in column order, the order of the parameters in both statements, so the caller
// can refill the same parameters for the next row.
void TLoteDetalhe::Adicionar(const pl::TParams& params) {
  std::vector<pl::Variant> linha;
  linha.reserve(colunas_.size());
  for (const TColunaDetalhe& c : colunas_) linha.push_back(params.ParamByName(c.Parametro).Value());
  linhas_.push_back(std::move(linha));
}

void TLoteDetalhe::Gravar(bool semLinhasGravadas) {
  if (linhas_.empty()) return;
  std::vector<std::vector<pl::Variant>> linhas;
  // Emptied before sending, so the batch can be refilled and a failed send does not leave its rows
  // queued.
  linhas.swap(linhas_);
  if (!semLinhasGravadas) {
    pl::ExecutarSQLLote(sql_, linhas, nullptr, true);
    return;
  }
  // The first row of a key stays, as the statement keeps it.
  std::vector<std::vector<pl::Variant>> unicas;
  unicas.reserve(linhas.size());
  std::set<std::string> vistas;
  for (auto& l : linhas) {
    std::string k;
    // The \x02 after each value keeps the keys "1", "23" and "12", "3" apart, and \x01 tells a
    // cleared value from an empty string.
    for (std::size_t i : chave_) k += (l[i].IsClear() ? std::string("\x01") : pl::VarToStr(l[i])) + '\x02';
    if (vistas.insert(std::move(k)).second) unicas.push_back(std::move(l));
  }
  pl::ExecutarSQLLote(sqlInsercao_, unicas, nullptr, true);
}
