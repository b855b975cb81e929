/*
 * Keeps what each bank credit file pays, with the net each contract had when the file was
 * recorded, and later compares it with the net now in the database to tell which files are out of
 * date. RegistrarFavorecidosRemessa writes the rows and RemessaRegistrada reads a file back with
 * its total and its moved nets. The searches work in two steps: they find the keys of the files
 * with a matching row, then load each file whole through RemessaRegistrada. SQL columns and
 * parameters are tied to the code by position, so both sides must change together.
 */
#include "wagebase/salarypayment/RemessasRegistradas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"

using namespace pl;

namespace {

// The order is that of :e, :s, :b, :a, :c and :n in the statements that take this key; values are
// given by position, not by name.
Variant ChaveConta(const TnContaRemessa& c) {
  return VarArrayOf({c.Empresa, c.Estab, c.Banco, c.Agencia, c.Conta, c.Numero});
}

constexpr const char* kCondicaoConta =
    "F.CODIGOEMPRESA = :e AND F.CODIGOESTAB = :s AND F.CODIGOBANCO = :b AND F.NUMEROAGENCIA = :a AND "
    "F.NUMEROCONTA = :c AND F.NUMEROSEQARQ = :n";

// What a row pays. A row recorded before the kind was kept (and not read
// by an update since) is its period's payroll when the amount paid to the
// contract is the period's net recorded with it; otherwise the file paid
// something else, not told apart.
#define FOLHA_TIPO_LIDO                                                                                  \
  "CASE WHEN F.TIPOPAGTO IS NOT NULL THEN F.TIPOPAGTO WHEN F.TIPO = 'F' AND F.VALOR = F.LIQUIDO THEN 1 " \
  "ELSE 0 "                                                                                              \
  "END"
// A payment's columns, then the net of what it pays now (null: none, or not
// a contract's net). A null amount is a payment the file may make (the
// update's reading of an earlier version's file).
constexpr const char* kColunas =
    "F.EMPRESAFAV, F.TIPO, F.CODIGO, F.CODIGOBENEF, F.VALOR, F.CODIGOPERCALCULO, " FOLHA_TIPO_LIDO
    ", "
    "F.DATAFONTE, F.DATAFONTE2, COALESCE(F.SEQFONTE, 0), F.LIQUIDO, "
    "CASE WHEN F.TIPO <> 'F' THEN NULL WHEN " FOLHA_TIPO_LIDO
    " = 1 THEN (SELECT SUM(CE.VALOREVENTO) "
    "FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = F.EMPRESAFAV AND CE.CODIGOFUNCCONTR = F.CODIGO AND "
    "CE.CODIGOPERCALCULO = F.CODIGOPERCALCULO AND CE.CODIGOEVENTO = 5020) WHEN F.TIPOPAGTO = 2 THEN (SELECT "
    "SUM(FE.VALOREVENTO) FROM FERIASEVENTO FE WHERE FE.CODIGOEMPRESA = F.EMPRESAFAV AND FE.CODIGOFUNCCONTR = "
    "F.CODIGO AND FE.DATAINICIAL = F.DATAFONTE AND FE.DATAINICIALFERIAS = F.DATAFONTE2 AND "
    "FE.SEQRECIBOFERIAS "
    "= F.SEQFONTE AND FE.CODIGOEVENTO = 5020) WHEN F.TIPOPAGTO = 3 THEN (SELECT SUM(RV.VALOREVENTO) FROM "
    "RESCISAOEVENTO RV WHERE RV.CODIGOEMPRESA = F.EMPRESAFAV AND RV.CODIGOFUNCCONTR = F.CODIGO AND "
    "RV.COMPLEMENTAR = F.SEQFONTE AND RV.CODIGOEVENTO = 5020) END";
// The number of columns in kColunas, and so the position of the first column a query adds after
// them. A column added there must raise this count and fit the offsets of LerPagamento.
constexpr int kColunasPagamento = 12;

// Amounts are compared and summed in whole cents: the product may fall just beside the integer in
// binary, and rounding brings it back, so equal amounts compare equal.
std::int64_t Centavos(double v) { return std::llround(v * 100); }

// A null date is read as 0, which DataOuNulo writes back as null; 0 stands for "no date"
// throughout. The time of day is dropped, since dates are compared by day.
TDateTime Data(const TField* f) { return f->IsNull() ? 0 : DateOf(f->AsDateTime()); }

Variant DataOuNulo(TDateTime d) { return d > 0 ? Variant::FromDate(DateOf(d)) : Variant::Null(); }

// A payment read from the columns of kColunas starting at `i`; `mudado`
// gets it when its net moved (a contract's net recorded, and the net now
// another or none).
TnFavorecidoRemessa LerPagamento(const TnClientDataSet& c, int i, std::optional<TnLiquidoMudado>* mudado) {
  TnFavorecidoRemessa f;
  f.Empresa = c.Fields(i)->AsInteger();
  f.Tipo = c.Fields(i + 1)->AsString();
  f.Codigo = c.Fields(i + 2)->AsInteger();
  f.CodigoBenef = c.Fields(i + 3)->AsInteger();
  // A null amount is kept apart from an amount of zero: the payment is marked Talvez and counts 0
  // cents, so it adds nothing to a file's total.
  f.Talvez = c.Fields(i + 4)->IsNull();
  f.Centavos = f.Talvez ? 0 : Centavos(c.Fields(i + 4)->AsFloat());
  f.Periodo = c.Fields(i + 5)->AsInteger();
  f.TipoPagto = c.Fields(i + 6)->AsInteger();
  f.DataFonte = Data(c.Fields(i + 7));
  f.DataFonte2 = Data(c.Fields(i + 8));
  f.SeqFonte = c.Fields(i + 9)->AsInteger();
  // The net is compared only where kColunas computes a current one: a contract's own payroll,
  // vacation receipt or termination. The range test relies on these kinds having consecutive
  // values. A row without a recorded net has nothing to compare with and is never reported as
  // moved.
  if (mudado && !f.Talvez && !c.Fields(i + 10)->IsNull() && f.Tipo == "F" && f.TipoPagto >= tpFolha &&
      f.TipoPagto <= tpRescisao) {
    const std::int64_t antes = Centavos(c.Fields(i + 10)->AsFloat());
    const std::optional<std::int64_t> agora =
        c.Fields(i + 11)->IsNull() ? std::nullopt
                                   : std::optional<std::int64_t>(Centavos(c.Fields(i + 11)->AsFloat()));
    // An empty `agora` differs from every recorded net, so a removed calculation counts as moved.
    // Recorded 1500.00 and now 1500.10 gives 150000 and 150010; with no event left it gives 150000
    // and none.
    if (agora != antes) *mudado = TnLiquidoMudado{f, antes, agora};
  }
  return f;
}

std::string Reais(std::int64_t centavos) {
  return FormatFloat("#,##0.00", static_cast<double>(centavos) / 100);
}

// The net of what `f` pays, now: a contract's payroll in its period, its
// receipt or its termination (none: not a contract, or nothing recorded).
Variant LiquidoDoPagamento(const TnFavorecidoRemessa& f) {
  // Third parties and pension beneficiaries get no net. It is recorded as null, and LerPagamento
  // then skips the comparison for them.
  if (f.Tipo != "F") return Variant();
  std::unique_ptr<TnClientDataSet> c;
  switch (f.TipoPagto) {
    case tpFolha:
      c = ExecutarSQL(
          "SELECT COALESCE(SUM(VALOREVENTO), 0) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :e AND "
          "CODIGOFUNCCONTR = :f AND CODIGOPERCALCULO = :p AND CODIGOEVENTO = 5020",
          VarArrayOf({f.Empresa, f.Codigo, f.Periodo}));
      break;
    case tpFerias:
      c = ExecutarSQL(
          "SELECT SUM(VALOREVENTO) FROM FERIASEVENTO WHERE CODIGOEMPRESA = :e AND CODIGOFUNCCONTR = :f AND "
          "DATAINICIAL = :a AND DATAINICIALFERIAS = :i AND SEQRECIBOFERIAS = :s AND CODIGOEVENTO = 5020",
          VarArrayOf({f.Empresa, f.Codigo, Variant::FromDate(f.DataFonte), Variant::FromDate(f.DataFonte2),
                      f.SeqFonte}));
      break;
    case tpRescisao:
      c = ExecutarSQL(
          "SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :e AND CODIGOFUNCCONTR = :f AND "
          "COMPLEMENTAR = :c AND CODIGOEVENTO = 5020",
          VarArrayOf({f.Empresa, f.Codigo, f.SeqFonte}));
      break;
    default:
      return Variant();
  }
  // A sum over no rows is null, so a missing receipt or termination gives an empty value instead
  // of a net of zero.
  if (c->Eof() || c->Fields(0)->IsNull()) return Variant();
  return Variant(static_cast<double>(Centavos(c->Fields(0)->AsFloat())) / 100);
}

// A source of the engine as the payments of a file name it.
TnFonteAlterada FonteDoPagamento(const TnFavorecidoRemessa& f) {
  // For a payroll the source's kind is left at its default; only receipts and terminations set
  // one, with the fields that identify them.
  TnFonteAlterada r;
  r.Empresa = f.Empresa;
  r.Contrato = f.Codigo;
  r.Periodo = f.Periodo;
  if (f.TipoPagto == tpFerias) {
    r.Tipo = TnTipoFonte::ReciboFerias;
    r.DataInicialPerAquis = f.DataFonte;
    r.DataInicialFerias = f.DataFonte2;
    r.SeqRecibo = f.SeqFonte;
  } else if (f.TipoPagto == tpRescisao) {
    r.Tipo = TnTipoFonte::Rescisao;
    r.Complementar = f.SeqFonte;
  }
  return r;
}

// What a payment of a kind other than a payroll pays, without its article,
// and whether its name is feminine.
std::pair<std::string, bool> NomePagamento(const TnFavorecidoRemessa& f) {
  std::string t;
  bool feminino = false;
  const std::string doContrato =
      " do contrato " + std::to_string(f.Codigo) + " da empresa " + std::to_string(f.Empresa);
  switch (f.TipoPagto) {
    case tpFolha:
      t = "líquido do período " + std::to_string(f.Periodo) + doContrato;
      break;
    case tpFerias:
    case tpRescisao:
      // Receipts and terminations are named by the engine's own description, so a notice calls
      // them as the calculation does.
      t = DescreverFonte(FonteDoPagamento(f));
      feminino = f.TipoPagto == tpRescisao;
      break;
    case tpTerceiro:
      t = "pagamento de " + FormatDateTime("dd/mm/yyyy", f.DataFonte2) + " do terceiro " +
          std::to_string(f.Codigo) + " da empresa " + std::to_string(f.Empresa);
      break;
    case tpIntermitente:
      t = "recibo do intermitente de " + FormatDateTime("mm/yyyy", f.DataFonte) + doContrato;
      break;
    case tpNaoIdentificado:
      t = "pagamento de R$ " + Reais(f.Centavos) + (f.Tipo == "T" ? " ao terceiro " : " ao contrato ") +
          std::to_string(f.Codigo) + " da empresa " + std::to_string(f.Empresa) + ", não identificado";
      break;
    // Any kind not listed above is named as a "resilição", so a new kind needs its own case.
    default:
      t = "resilição" + doContrato;
      feminino = true;
      break;
  }
  if (f.Tipo == "P") t += " (beneficiário de pensão " + std::to_string(f.CodigoBenef) + ")";
  return {t, feminino};
}

// Payrolls of the contracts themselves can be named together as a list of contracts. A pension
// beneficiary's payment from the same payroll is not among them, because its text must name the
// beneficiary.
bool PorContrato(const TnFavorecidoRemessa& f) { return f.TipoPagto == tpFolha && f.Tipo == "F"; }

// "a rescisão ... " / "o recibo ..." / "o líquido do período ...".
std::string ComArtigo(const TnFavorecidoRemessa& f) {
  auto [t, feminino] = NomePagamento(f);
  return (feminino ? "a " : "o ") + t;
}

std::string Juntar(const std::vector<std::string>& partes, const char* separador) {
  std::string t;
  for (const std::string& p : partes) t += (t.empty() ? "" : separador) + p;
  return t;
}

// The key a payment is told apart by within its payee.
using TnChavePagamento = std::tuple<int, std::string, int, int, int, int, double, double, int>;
// The period counts only for a payroll. For other kinds it is set to 0, so the same receipt
// recorded under periods 10 and 11 is still one payment, told apart by its dates and sequence. The
// amount is no part of the key.
TnChavePagamento Chave(const TnFavorecidoRemessa& f) {
  return {f.Empresa,
          f.Tipo,
          f.Codigo,
          f.CodigoBenef,
          f.TipoPagto,
          f.TipoPagto == tpFolha ? f.Periodo : 0,
          DateOf(f.DataFonte),
          DateOf(f.DataFonte2),
          f.SeqFonte};
}

// What a payment pays as a source of the calculation names it: its kind,
// company and contract, and a payroll's period, a receipt's acquisition
// start or a termination's complement.
using TnChaveFonte = std::tuple<int, int, int, long long>;
// Leaves out the payee's type and the beneficiary, so a contract's payment and the pension
// payments drawn from it share one key. The vacation start is left out too: a receipt moved to
// another start within the same acquisition period is still found.
TnChaveFonte ChaveFonte(const TnFavorecidoRemessa& p) {
  const long long d = p.TipoPagto == tpFolha    ? p.Periodo
                      : p.TipoPagto == tpFerias ? static_cast<long long>(DateOf(p.DataFonte))
                                                : p.SeqFonte;
  return {p.TipoPagto, p.Empresa, p.Codigo, d};
}

// The recorded files (their accounts and numbers) of the rows `sql` selects
// (its first six columns the file's key), in key order.
std::vector<TnContaRemessa> Arquivos(const std::string& sql, const Variant& params,
                                     const std::function<bool(const TnClientDataSet&)>& escolher) {
  std::vector<TnContaRemessa> r;
  auto c = ExecutarSQL(sql, params);
  // The first six columns are the file's key, so `escolher` must read the payment from column 6
  // on.
  for (c->First(); !c->Eof(); c->Next()) {
    if (!escolher(*c)) continue;
    TnContaRemessa k{c->Fields(0)->AsInteger(), c->Fields(1)->AsInteger(), c->Fields(2)->AsInteger(),
                     c->Fields(3)->AsInteger(), c->Fields(4)->AsString(),  c->Fields(5)->AsInteger()};
    // A file has one row per payment and may match many times; it is kept once, at its first place
    // in the order of the query.
    const bool visto = std::any_of(r.begin(), r.end(), [&](const TnContaRemessa& x) {
      return x.Empresa == k.Empresa && x.Estab == k.Estab && x.Banco == k.Banco && x.Agencia == k.Agencia &&
             x.Conta == k.Conta && x.Numero == k.Numero;
    });
    if (!visto) r.push_back(k);
  }
  return r;
}

constexpr const char* kChaveArquivo =
    "SELECT F.CODIGOEMPRESA, F.CODIGOESTAB, F.CODIGOBANCO, F.NUMEROAGENCIA, F.NUMEROCONTA, F.NUMEROSEQARQ, ";

}  // namespace

// Two payments with different amounts are equal when their keys are. RegistrarFavorecidosRemessa
// relies on this to find the lines that belong together.
bool TnFavorecidoRemessa::operator==(const TnFavorecidoRemessa& o) const { return Chave(*this) == Chave(o); }

void RegistrarFavorecidosRemessa(const TnContaRemessa& conta,
                                 const std::vector<TnFavorecidoRemessa>& favorecidos) {
  // The file's earlier rows go first, so generating a number again replaces what it paid instead
  // of adding to it. With an empty list nothing is written back, and RemessaRegistrada then gives
  // none for the file.
  ExecutarSQLDireto(
      "DELETE FROM REMESSASALARIOFAV WHERE CODIGOEMPRESA = :e AND CODIGOESTAB = :s AND CODIGOBANCO = :b AND "
      "NUMEROAGENCIA = :a AND NUMEROCONTA = :c AND NUMEROSEQARQ = :n",
      ChaveConta(conta));
  // One row per payment, the amounts of its lines summed.
  std::vector<TnFavorecidoRemessa> unicos;
  for (const TnFavorecidoRemessa& f : favorecidos) {
    // Two lines of 1000.00 and 500.00 for the same key become one row of 1500.00, in the place of
    // the first line.
    auto it = std::find(unicos.begin(), unicos.end(), f);
    if (it == unicos.end())
      unicos.push_back(f);
    else
      it->Centavos += f.Centavos;
  }
  int seq = 0;
  for (const TnFavorecidoRemessa& f : unicos) {
    // LIQUIDO is read from the database at this moment, not taken from the caller, so the file
    // must be recorded while the nets are still those it was made from. VALOR is what the file
    // pays and may differ from it. SEQ starts at 1 and keeps the order of the payments for reading
    // back.
    ExecutarSQLDireto(
        "INSERT INTO REMESSASALARIOFAV (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
        "NUMEROSEQARQ, SEQ, EMPRESAFAV, CODIGOPERCALCULO, TIPO, CODIGO, CODIGOBENEF, VALOR, LIQUIDO, "
        "TIPOPAGTO, "
        "DATAFONTE, DATAFONTE2, SEQFONTE) VALUES (:e, :s, :b, :a, :c, :n, :q, :ef, :p, :t, :f, :bf, :v, :l, "
        ":tp, :d1, :d2, :sf)",
        VarArrayOf({conta.Empresa, conta.Estab, conta.Banco, conta.Agencia, conta.Conta, conta.Numero, ++seq,
                    f.Empresa, f.Periodo, f.Tipo, f.Codigo, f.CodigoBenef,
                    static_cast<double>(f.Centavos) / 100, LiquidoDoPagamento(f), f.TipoPagto,
                    DataOuNulo(f.DataFonte), DataOuNulo(f.DataFonte2), f.SeqFonte}));
  }
}

std::vector<TnFavorecidoRemessa> FavorecidosDaRemessa(const TnContaRemessa& conta) {
  std::vector<TnFavorecidoRemessa> r;
  // Payments the file only may have made are left out; a caller that needs them must use
  // RemessaRegistrada.
  if (auto rem = RemessaRegistrada(conta))
    for (TnFavorecidoRemessa& f : rem->Favorecidos)
      if (!f.Talvez) r.push_back(std::move(f));
  return r;
}

std::optional<TnRemessaRegistrada> RemessaRegistrada(const TnContaRemessa& conta) {
  // The left join keeps the payments of a file that has no row in REMESSASALARIO; its name is then
  // empty and its date 0.
  auto c =
      ExecutarSQL(std::string("SELECT ") + kColunas +
                      ", R.NOMEARQUIVO, R.DATAGERACAO FROM REMESSASALARIOFAV F LEFT JOIN REMESSASALARIO R "
                      "ON R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOESTAB = F.CODIGOESTAB AND "
                      "R.CODIGOBANCO = F.CODIGOBANCO AND R.NUMEROAGENCIA = F.NUMEROAGENCIA AND "
                      "R.NUMEROCONTA = F.NUMEROCONTA AND R.NUMEROSEQARQ = F.NUMEROSEQARQ WHERE " +
                      kCondicaoConta + " ORDER BY F.SEQ",
                  ChaveConta(conta));
  if (c->Eof()) return std::nullopt;
  TnRemessaRegistrada r;
  r.Conta = conta;
  // Name and date are the same on every row of the file, so they are read from the first one,
  // before the loop.
  r.Nome = c->Fields(kColunasPagamento)->AsString();
  r.Data = c->Fields(kColunasPagamento + 1)->IsNull() ? 0 : c->Fields(kColunasPagamento + 1)->AsDateTime();
  for (c->First(); !c->Eof(); c->Next()) {
    std::optional<TnLiquidoMudado> mudado;
    // A file with no row but this mark is still returned, with no payments and a total of zero,
    // which differs from a file that is not recorded at all.
    TnFavorecidoRemessa f = LerPagamento(*c, 0, &mudado);
    // The update's mark of a file it read without its payments.
    if (f.Talvez && f.TipoPagto == tpNaoIdentificado) continue;
    r.Centavos += f.Centavos;
    r.Favorecidos.push_back(std::move(f));
    if (mudado) r.Mudados.push_back(*mudado);
  }
  // Number 0 holds payments that could not be tied to one file. The query takes the account's
  // numbers above 0 that carry the mark, a null amount with kind 0, and their list becomes the
  // name.
  if (conta.Numero == 0) {
    // The account's files an earlier version recorded without what they
    // paid, which these payments stand for.
    auto a = ExecutarSQL(
        "SELECT R.NUMEROSEQARQ, R.NOMEARQUIVO, R.DATAGERACAO FROM REMESSASALARIO R WHERE R.CODIGOEMPRESA = "
        ":e AND "
        "R.CODIGOESTAB = :s AND R.CODIGOBANCO = :b AND R.NUMEROAGENCIA = :a AND R.NUMEROCONTA = :c AND "
        "R.NUMEROSEQARQ > :n AND EXISTS (SELECT 1 FROM REMESSASALARIOFAV F WHERE F.CODIGOEMPRESA = "
        "R.CODIGOEMPRESA "
        "AND F.CODIGOESTAB = R.CODIGOESTAB AND F.CODIGOBANCO = R.CODIGOBANCO AND F.NUMEROAGENCIA = "
        "R.NUMEROAGENCIA AND F.NUMEROCONTA = R.NUMEROCONTA AND F.NUMEROSEQARQ = R.NUMEROSEQARQ AND F.VALOR "
        "IS NULL "
        "AND F.TIPOPAGTO = 0) ORDER BY R.NUMEROSEQARQ",
        ChaveConta(conta));
    std::vector<std::string> arquivos;
    for (a->First(); !a->Eof(); a->Next()) {
      std::string t = a->Fields(0)->AsString();
      if (!a->Fields(1)->AsString().empty()) t += " (" + a->Fields(1)->AsString() + ")";
      if (!a->Fields(2)->IsNull())
        t += ", gerado em " + FormatDateTime("dd/mm/yyyy hh:nn", a->Fields(2)->AsDateTime());
      arquivos.push_back(t);
    }
    r.Arquivos = static_cast<int>(arquivos.size());
    std::string lista;
    // Three files are joined as "1; 2 e 3", two as "1 e 2".
    for (std::size_t i = 0; i < arquivos.size(); ++i)
      lista += (i == 0 ? "" : i + 1 == arquivos.size() ? " e " : "; ") + arquivos[i];
    r.Nome = (arquivos.size() == 1 ? "arquivo " : "arquivos ") + lista;
  }
  return r;
}

std::vector<TnRemessaRegistrada> RemessasQuePagam(const std::vector<TnFavorecidoRemessa>& pagos) {
  std::vector<TnRemessaRegistrada> r;
  if (pagos.empty()) return r;
  // The rows that may match, narrowed by the payments' companies, kinds,
  // periods and dates; matched here by the whole key.
  std::set<TnChavePagamento> chaves;
  std::set<int> empresas, tipos, periodos;
  // The range covers the dates of all payments given; 0 means no date and must not become its
  // lower end.
  TDateTime menor = 0, maior = 0;
  for (const TnFavorecidoRemessa& f : pagos) {
    chaves.insert(Chave(f));
    empresas.insert(f.Empresa);
    tipos.insert(f.TipoPagto);
    if (f.TipoPagto == tpFolha) periodos.insert(f.Periodo);
    for (TDateTime d : {f.DataFonte, f.DataFonte2})
      if (d > 0) {
        menor = menor == 0 ? d : std::min(menor, d);
        maior = std::max(maior, d);
      }
  }
  auto lista = [](const std::set<int>& s) {
    std::string t;
    for (int x : s) t += (t.empty() ? "" : ";") + std::to_string(x);
    return t;
  };
  // FilterInterval's text is appended straight after a complete condition, which is why the
  // statement below starts from "WHERE 1 = 1". Its list is separated by ";", such as "1;3".
  std::string condicao = FilterInterval("F.EMPRESAFAV", lista(empresas));
  std::vector<std::string> porTipo;
  for (int tipo : tipos) {
    // A payroll is searched by the kind as read, so rows recorded before the kind was kept are
    // found too; the other kinds are compared with the column itself.
    if (tipo == tpFolha)
      porTipo.push_back("(" FOLHA_TIPO_LIDO " = 1" + FilterInterval("F.CODIGOPERCALCULO", lista(periodos)) +
                        ")");
    else
      porTipo.push_back("F.TIPOPAGTO = " + std::to_string(tipo));
  }
  condicao += " AND (" + Juntar(porTipo, " OR ") + ")";
  // Payrolls are told by their period, so the dates narrow the search only when none is asked for.
  // Kinds 3 and 6 pass whatever their dates. The narrowing may let through too many rows, as
  // `chaves` decides in the end, but must not drop a matching one.
  if (tipos.count(tpFolha) == 0 && menor > 0)
    condicao +=
        " AND (F.DATAFONTE BETWEEN :d1 AND :d2 OR F.DATAFONTE2 BETWEEN :d1 AND :d2 OR F.TIPOPAGTO IN (3, 6))";
  // The dates are passed under the same test that adds :d1 and :d2 to the condition; if one test
  // changes, the other must too, or the values no longer fit the statement. Each date is given
  // once although its name appears twice.
  const std::vector<TnContaRemessa> arquivos = Arquivos(
      std::string(kChaveArquivo) + kColunas + " FROM REMESSASALARIOFAV F WHERE 1 = 1" + condicao +
          " ORDER BY F.CODIGOEMPRESA, F.CODIGOESTAB, F.CODIGOBANCO, F.NUMEROAGENCIA, F.NUMEROCONTA, "
          "F.NUMEROSEQARQ, F.SEQ",
      tipos.count(tpFolha) == 0 && menor > 0
          ? VarArrayOf({Variant::FromDate(DateOf(menor)), Variant::FromDate(DateOf(maior))})
          : Variant(),
      [&](const TnClientDataSet& c) { return chaves.count(Chave(LerPagamento(c, 6, nullptr))) > 0; });
  // Each file is read again whole, so the result also holds its payments that were not asked for,
  // and its full total.
  for (const TnContaRemessa& k : arquivos)
    if (auto rem = RemessaRegistrada(k)) r.push_back(std::move(*rem));
  return r;
}

std::string DescreverRemessa(const TnRemessaRegistrada& r) {
  // The name under number 0 is already the list of files with their dates, so neither a number nor
  // a total is added.
  if (r.Conta.Numero == 0) return r.Nome;
  std::string t = "arquivo " + std::to_string(r.Conta.Numero);
  if (!r.Nome.empty()) t += " (" + r.Nome + ")";
  if (r.Data > 0) t += ", gerado em " + FormatDateTime("dd/mm/yyyy hh:nn", r.Data);
  return t + ", total de R$ " + Reais(r.Centavos);
}

std::string DescreverContratos(const std::vector<std::pair<int, int>>& contratos) {
  // The map puts companies in ascending order, and the noun is written only once: (1, 10), (2, 7),
  // (1, 12) gives "contratos 10, 12 da empresa 1; 7 da empresa 2".
  std::map<int, std::vector<int>> porEmpresa;
  for (auto [e, c] : contratos) porEmpresa[e].push_back(c);
  std::string t;
  for (const auto& [e, cs] : porEmpresa) {
    std::string lista;
    for (int c : cs) lista += (lista.empty() ? "" : ", ") + std::to_string(c);
    t += (t.empty() ? "" : "; ") +
         std::string(t.empty() ? (contratos.size() == 1 ? "contrato " : "contratos ") : "") + lista +
         " da empresa " + std::to_string(e);
  }
  return t;
}

// The text starts with "do", "da" or "dos", so the caller must put a noun before it, as in "os
// líquidos dos contratos ...". An empty list gives an empty text.
std::string DescreverPagamentos(const std::vector<TnFavorecidoRemessa>& pagamentos) {
  std::vector<std::pair<int, int>> contratos;
  std::vector<std::string> partes;
  for (const TnFavorecidoRemessa& f : pagamentos) {
    if (PorContrato(f)) {
      // A contract paid for two periods is named once, since the periods are not part of this
      // text.
      if (std::find(contratos.begin(), contratos.end(), std::pair{f.Empresa, f.Codigo}) == contratos.end())
        contratos.emplace_back(f.Empresa, f.Codigo);
      continue;
    }
    auto [t, feminino] = NomePagamento(f);
    partes.push_back((feminino ? "da " : "do ") + t);
  }
  // Contracts come first, before the payments named one by one, whatever their order in the list.
  if (!contratos.empty())
    partes.insert(partes.begin(), (contratos.size() == 1 ? "do " : "dos ") + DescreverContratos(contratos));
  return Juntar(partes, "; ");
}

std::string DescreverMudancas(const std::vector<TnLiquidoMudado>& mudados) {
  std::vector<TnFavorecidoRemessa> mudaram;
  std::vector<std::string> partes;
  for (const TnLiquidoMudado& m : mudados) {
    // A net that still exists has changed and joins the common sentence; one that is gone gets a
    // sentence of its own, as removed. "Depois dele" refers to the file, which the caller's text
    // must have named.
    if (m.Agora) {
      mudaram.push_back(m.Favorecido);
      continue;
    }
    auto [t, feminino] = NomePagamento(m.Favorecido);
    partes.push_back((feminino ? "a " : "o ") + t + (feminino ? " foi removida" : " foi removido") +
                     " depois dele");
  }
  if (!mudaram.empty())
    partes.insert(partes.begin(), "os líquidos " + DescreverPagamentos(mudaram) + " mudaram depois dele");
  return Juntar(partes, "; ");
}

void NomearRemessasDesatualizadas(const std::vector<TnFonteAlterada>& fontes, TnAviso& aviso) {
  // Each source's payments in recorded files: its payee's (and its pension
  // beneficiaries') under its key; of a receipt, those of its acquisition
  // period (a receipt whose vacation start moved is gone from it).
  std::set<TnChaveFonte> chaves;
  // The rows to read: by kind and company (and a payroll's period).
  std::set<std::tuple<int, int, int>> grupos;
  for (const TnFonteAlterada& f : fontes) {
    // Any source that is neither a receipt nor a termination is treated as a payroll.
    const int tipo = f.Tipo == TnTipoFonte::ReciboFerias ? tpFerias
                     : f.Tipo == TnTipoFonte::Rescisao   ? tpRescisao
                                                         : tpFolha;
    // Must be the same choice as in ChaveFonte: period, start of the acquisition period or
    // complement. If the two differ, the source's payments are no longer found.
    const long long discriminante = tipo == tpFolha    ? f.Periodo
                                    : tipo == tpFerias ? static_cast<long long>(DateOf(f.DataInicialPerAquis))
                                                       : f.Complementar;
    chaves.insert({tipo, f.Empresa, f.Contrato, discriminante});
    // Receipts and terminations get period 0, so ten receipts of one company need one query;
    // payrolls need one per period.
    grupos.insert({tipo, f.Empresa, tipo == tpFolha ? f.Periodo : 0});
  }
  auto daqui = [&](const TnFavorecidoRemessa& p) { return chaves.count(ChaveFonte(p)) > 0; };
  // The files paying any of the sources, whatever account or number.
  std::vector<TnContaRemessa> arquivos;
  for (const auto& [tipo, empresa, periodo] : grupos) {
    std::string sql = std::string(kChaveArquivo) + kColunas + " FROM REMESSASALARIOFAV F WHERE ";
    Variant params;
    if (tipo == tpFolha) {
      // The period comes before the company here, and so in the values. The kind as read lets
      // payrolls recorded without a kind be found.
      sql += FOLHA_TIPO_LIDO " = 1 AND F.CODIGOPERCALCULO = :p AND F.EMPRESAFAV = :e";
      params = VarArrayOf({periodo, empresa});
    } else {
      sql += "F.TIPOPAGTO = :t AND F.EMPRESAFAV = :e";
      params = VarArrayOf({tipo, empresa});
    }
    // Arquivos removes repeats within one query only. A file paying both a payroll and a receipt
    // comes from two groups, so it is checked here again to be named once.
    for (const TnContaRemessa& k :
         Arquivos(sql + " ORDER BY F.NUMEROSEQARQ", params,
                  [&](const TnClientDataSet& c) { return daqui(LerPagamento(c, 6, nullptr)); }))
      if (std::none_of(arquivos.begin(), arquivos.end(), [&](const TnContaRemessa& x) {
            return x.Empresa == k.Empresa && x.Estab == k.Estab && x.Banco == k.Banco && x.Agencia == k.Agencia &&
                   x.Conta == k.Conta && x.Numero == k.Numero;
          }))
        arquivos.push_back(k);
  }
  bool titulo = false;
  for (const TnContaRemessa& k : arquivos) {
    const std::optional<TnRemessaRegistrada> r = RemessaRegistrada(k);
    if (!r) continue;
    // What the file pays of the sources whose net moved; of those removed,
    // also the pension beneficiaries' payments.
    std::vector<TnFavorecidoRemessa> mudaram;
    std::vector<std::string> removidos;
    std::set<TnChavePagamento> removidosF;
    for (const TnLiquidoMudado& m : r->Mudados) {
      // The file may hold other nets that moved before; only those of the sources passed in are
      // told.
      if (!daqui(m.Favorecido)) continue;
      if (m.Agora) {
        mudaram.push_back(m.Favorecido);
      } else {
        removidos.push_back(ComArtigo(m.Favorecido));
        removidosF.insert(Chave(m.Favorecido));
      }
    }
    for (const TnFavorecidoRemessa& p : r->Favorecidos) {
      // A beneficiary's payment has no recorded net, so its removal is told from the contract's.
      // The holder's key is built by changing the type to "F" and the beneficiary to 0; it matches
      // only if the same file pays the holder and that net is gone.
      if (p.Tipo != "P" || !daqui(p)) continue;
      TnFavorecidoRemessa titular = p;
      titular.Tipo = "F";
      titular.CodigoBenef = 0;
      if (removidosF.count(Chave(titular))) removidos.push_back(ComArtigo(p));
    }
    // A file that pays one of the sources at an unchanged net is still right and gets no notice.
    if (mudaram.empty() && removidos.empty()) continue;
    // The title is added just before the first notice, so it does not appear when no file is out
    // of date.
    if (!titulo)
      aviso.AddTituloMensagem("Arquivos bancários desatualizados: o cálculo mudou líquidos que eles pagam",
                              ntMsgAviso);
    titulo = true;
    std::vector<std::string> partes;
    if (!mudaram.empty()) partes.push_back("os líquidos anteriores " + DescreverPagamentos(mudaram));
    if (!removidos.empty()) partes.push_back(Juntar(removidos, ", ") + ", que o cálculo removeu");
    // The notice is filed under the company of the file's account, which may differ from the
    // company of the contracts it pays. The number is repeated because recording the file again
    // under it replaces the old rows.
    aviso.AddAviso("O " + DescreverRemessa(*r) + " paga " + Juntar(partes, " e ") +
                       ": não o envie; gere-o de novo com o número seqüencial " + std::to_string(k.Numero) +
                       " (reenvio).",
                   k.Empresa);
  }
}
