/*
 * Works out what each payment in an already recorded bank file paid and writes the kind and source
 * key back to its row. LerRemessasAnteriores first gathers files with no payment rows and rows
 * whose TIPOPAGTO is null, then handles the two groups in turn inside one transaction. Fontes
 * supplies the candidate nets, which are matched in whole cents against the amount paid. A single
 * match is recorded as fact; otherwise the row is marked 0 and its candidates are added as rows
 * with a null amount. The same pass builds the sentences returned to the caller.
 */
#include "host/RemessasAnteriores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"

namespace {

// What a payment pays, as the export records it (REMESSASALARIOFAV.TIPOPAGTO):
// 0 not told apart, 1 a period's payroll, 2 a vacation receipt, 3 a
// termination, 4 a third party's payment, 5 an intermittent receipt, 6 a
// resilição.
enum : int { kNaoIdentificado = 0, kFolha, kFerias, kRescisao, kTerceiro, kIntermitente, kResilicao };

// A bank file's account and number.
using TnChave = std::tuple<int, int, int, int, std::string, int>;

// Same order as the parameters of kDoArquivo, which are bound by position; a change to the key has
// to be made in both, and in Linha.
pl::Variant Valores(const TnChave& k) {
  return pl::VarArrayOf(
      {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k), std::get<5>(k)});
}

// Ends without a SEQ condition, so it selects all the rows of one file; the update appends its
// own.
constexpr const char* kDoArquivo =
    "CODIGOEMPRESA = :e AND CODIGOESTAB = :s AND CODIGOBANCO = :b AND NUMEROAGENCIA = :a AND NUMEROCONTA = "
    ":c "
    "AND NUMEROSEQARQ = :n";

// Rounds instead of truncating because the product may fall just short: 0.29 * 100 gives
// 28.999..., which truncation would make 28. Whole cents let amounts be compared with == and
// subtracted exactly.
std::int64_t Centavos(double v) { return std::llround(v * 100); }

std::string Reais(std::int64_t c) { return pl::FormatFloat("#,##0.00", static_cast<double>(c) / 100); }

std::string Data(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }

// Something a contract or a third party was paid, by its key, with its net
// now (in cents).
struct TnFonte {
  // The defaults describe a contract's payroll; unused key parts stay 0, and a zero date is stored
  // as NULL. For a third party's payment Centavos stays 0, as its amount is not read.
  int Tipo = kFolha;
  std::string Favorecido = "F";
  int Empresa = 0, Codigo = 0, Periodo = 0;
  pl::TDateTime Data1 = 0, Data2 = 0;
  int Seq = 0;
  std::int64_t Centavos = 0;
};

std::string DoContrato(const TnFonte& f) {
  return "do contrato " + std::to_string(f.Codigo) + " da empresa " + std::to_string(f.Empresa);
}

// "o recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7 da empresa 1".
std::string Descrever(const TnFonte& f) {
  // Each kind reads its own key fields: Seq tells a complementary termination (above 0) from the
  // main one, and Data1 is the acquisition period for a vacation but the month for an intermittent
  // receipt.
  switch (f.Tipo) {
    case kFolha:
      return "o líquido do período " + std::to_string(f.Periodo) + " " + DoContrato(f);
    case kFerias:
      return "o recibo de férias de " + Data(f.Data2) + " (período aquisitivo de " + Data(f.Data1) + ") " +
             DoContrato(f);
    case kRescisao:
      return (f.Seq > 0 ? "a rescisão complementar " + std::to_string(f.Seq) + " "
                        : std::string("a rescisão ")) +
             DoContrato(f);
    case kIntermitente:
      return "o recibo do intermitente de " + pl::FormatDateTime("mm/yyyy", f.Data1) + " " + DoContrato(f);
    case kResilicao:
      return "a resilição " + DoContrato(f);
    default:
      return "o pagamento de " + Data(f.Data2) + " do terceiro " + std::to_string(f.Codigo) + " da empresa " +
             std::to_string(f.Empresa);
  }
}

std::unique_ptr<pl::TnClientDataSet> Ler(pl::TnDMConexao& con, const std::string& sql,
                                         const pl::Variant& valores = pl::Variant()) {
  return pl::ExecutarSQL(sql, valores, true, false, -1, {}, &con);
}

// Zero stands for "no date" here and DataOuNulo turns it back into NULL, so a null date survives
// the round trip. The time of day is dropped.
pl::TDateTime DataDe(const pl::TField* f) { return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime()); }

// The receipts, terminations, intermittent receipts and resilições with a
// net (event 5020) of the contracts of `empresa` (of `contrato` alone when
// given), and with `terceiros` the company's payments to third parties.
std::vector<TnFonte> Fontes(pl::TnDMConexao& con, int empresa, int contrato, bool terceiros) {
  // With `contrato` 0 or less the contract filter is left out and the whole company is read. The
  // period's payroll is not among the results; callers add it themselves where it applies.
  std::vector<TnFonte> r;
  const std::string deQuem = " WHERE CODIGOEMPRESA = :e" +
                             std::string(contrato > 0 ? " AND CODIGOFUNCCONTR = :f" : "") +
                             " AND CODIGOEVENTO = 5020";
  // Must hold as many values as deQuem has parameters: two with a contract, one without.
  const pl::Variant quem = contrato > 0 ? pl::VarArrayOf({empresa, contrato}) : pl::Variant(empresa);
  // Reads fields by position, with the contract in column 0 and the summed net in column 4. That
  // is why the queries with shorter keys pad their SELECT with zeros: without them the sum would
  // move to another index. Grouping by the whole key yields one source per receipt or termination.
  auto ler = [&](int tipo, const std::string& sql, const std::string& grupo) {
    auto ds = Ler(con, sql + deQuem + " GROUP BY " + grupo + " ORDER BY " + grupo, quem);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnFonte f;
      f.Tipo = tipo;
      f.Empresa = empresa;
      f.Codigo = ds->Fields(0)->AsInteger();
      if (tipo == kFerias) {
        f.Data1 = DataDe(ds->Fields(1));
        f.Data2 = DataDe(ds->Fields(2));
        f.Seq = ds->Fields(3)->AsInteger();
      } else if (tipo == kIntermitente) {
        f.Data1 = DataDe(ds->Fields(1));
        f.Seq = ds->Fields(2)->AsInteger();
      } else {
        f.Seq = ds->Fields(1)->AsInteger();
      }
      f.Centavos = Centavos(ds->Fields(4)->AsFloat());
      r.push_back(f);
    }
  };
  ler(kFerias,
      "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, SUM(VALOREVENTO) FROM "
      "FERIASEVENTO",
      "CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS");
  ler(kRescisao, "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, 0, 0, SUM(VALOREVENTO) FROM RESCISAOEVENTO",
      "CODIGOFUNCCONTR, COMPLEMENTAR");
  ler(kIntermitente,
      "SELECT CODIGOFUNCCONTR, COMPET, CODIGOCONVOCACAO, 0, SUM(VALOREVENTO) FROM INTERMITENTEEVENTO",
      "CODIGOFUNCCONTR, COMPET, CODIGOCONVOCACAO");
  ler(kResilicao, "SELECT CODIGOFUNCCONTR, SEQ, 0, 0, SUM(VALOREVENTO) FROM RESILICAOEVENTO",
      "CODIGOFUNCCONTR, SEQ");
  if (terceiros) {
    // Dates only: these sources are picked by the third party's code or listed as possibilities,
    // not matched by amount.
    auto ds =
        Ler(con,
            "SELECT CODIGOTERC, COMPET, DATAPGTO FROM TERCEIROPGTO WHERE CODIGOEMPRESA = :e AND DATAPGTO IS "
            "NOT NULL ORDER BY 1, 2, 3",
            pl::Variant(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnFonte f;
      f.Tipo = kTerceiro;
      f.Favorecido = "T";
      f.Empresa = empresa;
      f.Codigo = ds->Fields(0)->AsInteger();
      f.Data1 = DataDe(ds->Fields(1));
      f.Data2 = DataDe(ds->Fields(2));
      r.push_back(f);
    }
  }
  return r;
}

// Eighteen columns, bound by position to the values Linha returns; the two orders must change
// together.
constexpr const char* kInserir =
    "INSERT INTO REMESSASALARIOFAV (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
    "NUMEROSEQARQ, SEQ, EMPRESAFAV, CODIGOPERCALCULO, TIPO, CODIGO, CODIGOBENEF, VALOR, LIQUIDO, TIPOPAGTO, "
    "DATAFONTE, DATAFONTE2, SEQFONTE) VALUES (:e, :s, :b, :a, :c, :n, :q, :ef, :p, :t, :f, :bf, :v, :l, :tp, "
    ":d1, "
    ":d2, :sf)";

pl::Variant DataOuNulo(pl::TDateTime d) { return d > 0 ? pl::Variant::FromDate(d) : pl::Variant::Null(); }

// A row of `k` (its sequence `seq`) paying, or with `valor` null possibly
// paying, what `f` pays.
std::vector<pl::Variant> Linha(const TnChave& k, int seq, const TnFonte& f, const pl::Variant& valor) {
  // The amount goes to both VALOR and LIQUIDO, so a null `valor` leaves both null, which is how a
  // row that is only a possibility differs from a payment that was read. CODIGOBENEF is 0 because
  // no row made here is a beneficiary's.
  return {std::get<0>(k),
          std::get<1>(k),
          std::get<2>(k),
          std::get<3>(k),
          std::get<4>(k),
          std::get<5>(k),
          seq,
          f.Empresa,
          f.Periodo,
          f.Favorecido,
          f.Codigo,
          0,
          valor,
          valor,
          f.Tipo,
          DataOuNulo(f.Data1),
          DataOuNulo(f.Data2),
          f.Seq};
}

// A recorded file and what the update read of it.
struct TnArquivo {
  TnChave Chave;
  std::string Nome;
  pl::TDateTime Data = 0;
};

std::string Descrever(const TnArquivo& a) {
  std::string t =
      "empresa " + std::to_string(std::get<0>(a.Chave)) + ": arquivo " + std::to_string(std::get<5>(a.Chave));
  if (!a.Nome.empty()) t += " (" + a.Nome + ")";
  if (a.Data > 0) t += ", gerado em " + pl::FormatDateTime("dd/mm/yyyy hh:nn", a.Data);
  return t;
}

// A payment recorded without its kind.
struct TnLinha {
  // ComValor and ComLiquido keep a null column apart from a recorded 0.00, which the cents alone
  // could not show.
  int Seq = 0, Empresa = 0, Periodo = 0, Codigo = 0, Benef = 0;
  std::string Tipo;
  bool ComValor = false, ComLiquido = false;
  std::int64_t Valor = 0, Liquido = 0;
};

// Joins as in a Portuguese sentence: three parts give "a, b e c", two give "a e b", one stands
// alone and none gives an empty text.
std::string Juntar(const std::vector<std::string>& partes) {
  std::string t;
  for (std::size_t i = 0; i < partes.size(); ++i)
    t += (i == 0 ? "" : i + 1 == partes.size() ? " e " : ", ") + partes[i];
  return t;
}

}  // namespace

// The step at index 0 leads to version 2, hence the + 2: a match at index 4 returns 6. rfind with
// position 0 tests only the start of the step's text.
int VersaoDoQueOsArquivosPagam() {
  const std::vector<std::string> passos = pl::PassosDoSchema();
  for (std::size_t i = 0; i < passos.size(); ++i)
    if (passos[i].rfind("REMESSASALARIOFAV.TIPOPAGTO", 0) == 0) return static_cast<int>(i) + 2;
  return 0;
}

TnLeituraRemessasAnteriores LerRemessasAnteriores(pl::TnDMConexao& con) {
  TnLeituraRemessasAnteriores leitura;
  pl::TTransacao t(&con);
  // Files written before the payees were kept at all (version 3) may have
  // paid a payroll too: those older than the first version that kept them.
  pl::TDateTime comFavorecidos = 0;
  {
    // The space ending the prefix matters: it matches steps on the table itself but not those on a
    // column, such as "REMESSASALARIOFAV.TIPOPAGTO". If several match, the last one counts.
    int versaoFavorecidos = 0;
    const std::vector<std::string> passos = pl::PassosDoSchema();
    for (std::size_t i = 0; i < passos.size(); ++i)
      if (passos[i].rfind("REMESSASALARIOFAV ", 0) == 0) versaoFavorecidos = static_cast<int>(i) + 2;
    // Uses >= so that a database with no row for that exact version still gives the date of the
    // first later one. With no date at all comFavorecidos stays 0, and the files without payments
    // are then all described as old.
    auto ds = Ler(con, "SELECT MIN(DATACRIACAO) FROM SCHEMAVERSAO WHERE VERSAO >= :v",
                  pl::Variant(versaoFavorecidos));
    if (!ds->Eof() && !ds->Fields(0)->IsNull()) comFavorecidos = ds->Fields(0)->AsDateTime();
  }
  // The files recorded without any payment, and those with payments
  // recorded without their kind.
  std::map<TnChave, TnArquivo> arquivos;
  // Filled in key order by the query, so the files of an account are later reported by ascending
  // number.
  std::vector<TnChave> semPagamentos;
  {
    auto ds =
        Ler(con,
            "SELECT R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOBANCO, R.NUMEROAGENCIA, R.NUMEROCONTA, "
            "R.NUMEROSEQARQ, R.NOMEARQUIVO, R.DATAGERACAO, (SELECT COUNT(*) FROM REMESSASALARIOFAV F WHERE "
            "F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOESTAB = R.CODIGOESTAB AND F.CODIGOBANCO = "
            "R.CODIGOBANCO AND F.NUMEROAGENCIA = R.NUMEROAGENCIA AND F.NUMEROCONTA = R.NUMEROCONTA AND "
            "F.NUMEROSEQARQ = R.NUMEROSEQARQ) FROM REMESSASALARIO R ORDER BY 1, 2, 3, 4, 5, 6");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnArquivo a;
      a.Chave = {ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger(),
                 ds->Fields(3)->AsInteger(), ds->Fields(4)->AsString(),  ds->Fields(5)->AsInteger()};
      a.Nome = ds->Fields(6)->AsString();
      a.Data = ds->Fields(7)->IsNull() ? 0 : ds->Fields(7)->AsDateTime();
      // Kept for every file, with or without payments, because both passes below take the name and
      // date from this map.
      arquivos[a.Chave] = a;
      if (ds->Fields(8)->AsInteger() == 0) semPagamentos.push_back(a.Chave);
    }
  }
  std::map<TnChave, std::vector<TnLinha>> semTipo;
  {
    auto ds =
        Ler(con,
            "SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROSEQARQ, SEQ, "
            "EMPRESAFAV, CODIGOPERCALCULO, TIPO, CODIGO, CODIGOBENEF, VALOR, LIQUIDO FROM REMESSASALARIOFAV "
            "WHERE TIPOPAGTO IS NULL ORDER BY 1, 2, 3, 4, 5, 6, 7");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const TnChave k{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger(),
                      ds->Fields(3)->AsInteger(), ds->Fields(4)->AsString(),  ds->Fields(5)->AsInteger()};
      TnLinha l;
      l.Seq = ds->Fields(6)->AsInteger();
      l.Empresa = ds->Fields(7)->AsInteger();
      l.Periodo = ds->Fields(8)->AsInteger();
      l.Tipo = ds->Fields(9)->AsString();
      l.Codigo = ds->Fields(10)->AsInteger();
      l.Benef = ds->Fields(11)->AsInteger();
      l.ComValor = !ds->Fields(12)->IsNull();
      l.Valor = Centavos(ds->Fields(12)->AsFloat());
      l.ComLiquido = !ds->Fields(13)->IsNull();
      l.Liquido = Centavos(ds->Fields(13)->AsFloat());
      semTipo[k].push_back(l);
      // Payment rows may have no file record; an entry without name or date keeps arquivos.at(k)
      // from throwing for them.
      if (!arquivos.count(k)) arquivos[k] = TnArquivo{k, "", 0};
    }
  }
  // Nothing has been written yet, so there is nothing to commit. A later run ends here too when no
  // new such rows have appeared, since the passes below leave a non-null TIPOPAGTO or at least one
  // row per file.
  if (semPagamentos.empty() && semTipo.empty()) return leitura;

  // Parameters are bound by position: six new values, the six parts of the file's key, then SEQ.
  // CODIGOPERCALCULO is not touched, so the row keeps its recorded period.
  const std::string atualizar =
      std::string(
          "UPDATE REMESSASALARIOFAV SET TIPOPAGTO = :tp, DATAFONTE = :d1, DATAFONTE2 = :d2, SEQFONTE = "
          ":sf, VALOR = :v, LIQUIDO = :l WHERE ") +
      kDoArquivo + " AND SEQ = :q";
  // The payments recorded without their kind, file by file.
  for (const auto& [k, linhas] : semTipo) {
    const TnArquivo& a = arquivos.at(k);
    // Added rows are numbered after the file's highest SEQ: with rows up to 5, the first new one
    // gets 6.
    int seq = 0;
    {
      auto ds =
          Ler(con, std::string("SELECT MAX(SEQ) FROM REMESSASALARIOFAV WHERE ") + kDoArquivo, Valores(k));
      seq = ds->Eof() ? 0 : ds->Fields(0)->AsInteger();
    }
    // Held back until the file's existing rows are all updated, then inserted in one batch.
    std::vector<std::vector<pl::Variant>> novas;
    std::vector<std::string> lidos, incertos;
    bool comAFolha = false;  // a reading of the file that holds the period's payroll
    std::map<std::pair<int, int>, bool> folhaDoContrato;  // a contract's row read as the period's payroll
    // The row read as paying `f`, the amount `valor`; its net when the file
    // was written: the period's recorded with a payroll, the amount itself
    // with a contract's other payment, the one recorded otherwise.
    auto gravar = [&](const TnLinha& l, const TnFonte& f, std::int64_t valor) {
      // `valor` may differ from the amount recorded: when a payment is split, the row is cut down
      // to the payroll's share. A row recorded without an amount stays without one.
      const pl::Variant v(static_cast<double>(valor) / 100);
      const pl::Variant recordado =
          l.ComLiquido ? pl::Variant(static_cast<double>(l.Liquido) / 100) : pl::Variant::Null();
      const pl::Variant liquido =
          f.Tipo == kFolha || f.Tipo == kNaoIdentificado || l.Tipo != "F" ? recordado : v;
      pl::ExecutarSQLDireto(
          atualizar,
          pl::VarArrayOf({f.Tipo, DataOuNulo(f.Data1), DataOuNulo(f.Data2), f.Seq,
                          l.ComValor ? v : pl::Variant::Null(), liquido, std::get<0>(k), std::get<1>(k),
                          std::get<2>(k), std::get<3>(k), std::get<4>(k), std::get<5>(k), l.Seq}),
          &con);
    };
    // Writes kind 0, not NULL, so the row counts as read and is not selected again; its amount and
    // recorded net are kept.
    auto naoIdentificado = [&](const TnLinha& l) {
      TnFonte f;
      f.Tipo = kNaoIdentificado;
      gravar(l, f, l.Valor);
    };
    // The contracts' rows first: a beneficiary's follows its contract's.
    std::vector<const TnLinha*> ordem;
    // The order is required, not cosmetic: folhaDoContrato is filled by the "F" rows and consulted
    // by the "P" rows, so a beneficiary handled first would be left unidentified. The pointers
    // refer to `linhas`, which does not change meanwhile.
    for (const TnLinha& l : linhas)
      if (l.Tipo == "F") ordem.push_back(&l);
    for (const TnLinha& l : linhas)
      if (l.Tipo != "F") ordem.push_back(&l);
    for (const TnLinha* pl_ : ordem) {
      const TnLinha& l = *pl_;
      TnFonte folha;
      folha.Tipo = kFolha;
      folha.Empresa = l.Empresa;
      folha.Codigo = l.Codigo;
      folha.Periodo = l.Periodo;
      // Found through the company and contract code the beneficiary's row carries. A contract that
      // was not read as paid its payroll, or has no row in the file, gives false.
      if (l.Tipo == "P") {
        // A beneficiary of a payroll the file paid is paid by that payroll.
        if (folhaDoContrato[{l.Empresa, l.Codigo}] && l.ComValor)
          gravar(l, folha, l.Valor);
        else
          naoIdentificado(l);
        continue;
      }
      // Without an amount there is nothing to match, so a contract's row is only marked. A third
      // party's is also reported, and the payments known for that code are added as possibilities.
      if (l.Tipo != "F" || !l.ComValor) {
        naoIdentificado(l);
        if (l.Tipo == "T")
          incertos.push_back("R$ " + Reais(l.Valor) + " ao terceiro " + std::to_string(l.Codigo) +
                             " da empresa " + std::to_string(l.Empresa));
        // Fontes cannot filter by third party, so the company's sources are read whole and
        // narrowed here by kind and code.
        if (l.Tipo == "T")
          for (const TnFonte& f : Fontes(con, l.Empresa, 0, true))
            if (f.Tipo == kTerceiro && f.Codigo == l.Codigo)
              novas.push_back(Linha(k, ++seq, f, pl::Variant::Null()));
        continue;
      }
      // Tested before any receipt, so an amount equal to the recorded net is payroll even if a
      // receipt has the same net.
      if (l.ComLiquido && l.Valor == l.Liquido) {
        folhaDoContrato[{l.Empresa, l.Codigo}] = true;
        gravar(l, folha, l.Valor);
        continue;
      }
      // The amount tells what else the contract was paid: the one net of a
      // receipt, termination ... that equals it, or that with the period's.
      const std::vector<TnFonte> fontes = Fontes(con, l.Empresa, l.Codigo, false);
      std::vector<const TnFonte*> sozinho, comFolha;
      for (const TnFonte& f : fontes) {
        // With 3,500.00 paid and a period net of 2,000.00, a source of 3,500.00 explains the
        // payment alone and one of 1,500.00 explains it beside the payroll. The test for a zero
        // net matters: the difference would then be the whole amount, the same source would enter
        // both lists, and a clear match would look like two.
        if (f.Centavos == l.Valor) sozinho.push_back(&f);
        if (l.ComLiquido && l.Liquido != 0 && f.Centavos == l.Valor - l.Liquido) comFolha.push_back(&f);
      }
      // Exactly one explanation is accepted. Two receipts of 1,500.00 in the example above, or one
      // of each sort, leave the payment undecided.
      if (sozinho.size() + comFolha.size() == 1) {
        if (sozinho.size() == 1) {
          gravar(l, *sozinho.front(), l.Valor);
          lidos.push_back(Descrever(*sozinho.front()) + " (R$ " + Reais(l.Valor) + ")");
        } else {
          // Copied because the period is set on it. The one payment becomes two rows: the existing
          // one keeps the payroll's 2,000.00 and a new one takes the receipt's 1,500.00, so the
          // file's total is unchanged.
          TnFonte f = *comFolha.front();
          f.Periodo = l.Periodo;
          folhaDoContrato[{l.Empresa, l.Codigo}] = true;
          gravar(l, folha, l.Liquido);
          novas.push_back(Linha(k, ++seq, f, pl::Variant(static_cast<double>(f.Centavos) / 100)));
          comAFolha = true;
          lidos.push_back(Descrever(folha) + " (R$ " + Reais(l.Liquido) + ") e " + Descrever(f) + " (R$ " +
                          Reais(f.Centavos) + ")");
        }
        continue;
      }
      // Not told apart: what the contract may have been paid, calculated by now.
      naoIdentificado(l);
      // The row keeps its full amount under kind 0, while the possibilities below carry a kind and
      // key but no amount, so they add nothing to what the file paid.
      incertos.push_back("R$ " + Reais(l.Valor) + " ao contrato " + std::to_string(l.Codigo) +
                         " da empresa " + std::to_string(l.Empresa) +
                         (l.ComLiquido ? " (o líquido do período " + std::to_string(l.Periodo) + " era R$ " +
                                             Reais(l.Liquido) + ")"
                                       : std::string()));
      // Fontes does not return the payroll, so it is added here, and only if the row recorded a
      // period.
      if (l.Periodo > 0) novas.push_back(Linha(k, ++seq, folha, pl::Variant::Null()));
      for (const TnFonte& f : fontes) novas.push_back(Linha(k, ++seq, f, pl::Variant::Null()));
    }
    if (!novas.empty()) pl::ExecutarSQLLote(kInserir, novas, &con);
    // The list has at least one row, since a key enters semTipo only together with one. The first
    // row's period speaks for the file.
    const int periodo = linhas.front().Periodo;
    if (!lidos.empty())
      leitura.Lidos.push_back(Descrever(a) + ": " + Juntar(lidos) +
                              (periodo > 0 && !comAFolha
                                   ? ", não a folha do período " + std::to_string(periodo)
                                   : std::string()));
    if (!incertos.empty())
      leitura.Incertos.push_back(Descrever(a) + ": paga " + Juntar(incertos) +
                                 ", que não é o líquido do período do arquivo nem um recibo ou uma rescisão "
                                 "calculados agora");
  }
  // The files recorded without payments: each marked as read; what they may
  // have paid, once per account, under its number 0.
  std::map<std::tuple<int, int, int, int, std::string>, std::vector<TnChave>> porConta;
  // Grouped by account, the key without the file number, so that the possibilities are stored once
  // and not repeated for each file.
  for (const TnChave& k : semPagamentos)
    porConta[{std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k)}].push_back(k);
  for (const auto& [conta, chaves] : porConta) {
    const int empresa = std::get<0>(conta);
    std::vector<std::vector<pl::Variant>> linhas;
    TnFonte marca;
    marca.Tipo = kNaoIdentificado;
    marca.Empresa = empresa;
    for (const TnChave& k : chaves) {
      // SEQ 1 is free because the file has no rows. This mark, with no amount and kind 0, is what
      // keeps the file from being counted as without payments next time.
      linhas.push_back(Linha(k, 1, marca, pl::Variant::Null()));
      const TnArquivo& a = arquivos.at(k);
      // A file with no date, or any file when the starting date is unknown, is taken as old, which
      // gives the wider warning: it may have paid the payroll too.
      const bool antigo = a.Data == 0 || comFavorecidos == 0 || a.Data < comFavorecidos;
      leitura.Incertos.push_back(
          Descrever(a) +
          (antigo ? ", antes de os arquivos guardarem os seus favorecidos: pode pagar a folha de um período, "
                    "recibos de férias, rescisões ou outros pagamentos da empresa " +
                        std::to_string(empresa) + "; uma nova exportação da folha que ele pagou não é avisada"
                  : ", exportado sem o período de cálculo: pode pagar recibos de férias, rescisões ou outros "
                    "pagamentos da empresa " +
                        std::to_string(empresa) + ", não a folha"));
    }
    // Number 0 stands for the account as a whole, not for one of the files just marked.
    const TnChave zero{std::get<0>(conta), std::get<1>(conta), std::get<2>(conta),
                       std::get<3>(conta), std::get<4>(conta), 0};
    auto ja =
        Ler(con, std::string("SELECT COUNT(*) FROM REMESSASALARIOFAV WHERE ") + kDoArquivo, Valores(zero));
    // Possibilities already stored for the account by an earlier reading are left as they are;
    // inserting again would repeat the same SEQ numbers.
    if (ja->Fields(0)->AsInteger() == 0) {
      int seq = 0;
      for (const TnFonte& f : Fontes(con, empresa, 0, true))
        linhas.push_back(Linha(zero, ++seq, f, pl::Variant::Null()));
    }
    // Never an empty batch: each account in the map has at least one file, and so at least one
    // mark.
    pl::ExecutarSQLLote(kInserir, linhas, &con);
  }
  // The only commit, reached after both passes, so an exception on the way leaves without
  // committing the marks, splits and possibilities written so far.
  t.Commit();
  return leitura;
}
