// Two yearly declarations of 10,000 people. The Portaria INSS/DIREP 42
// files of one establishment with 10,000 contracts over twelve competences,
// through the screen, against reading the rows of the main query's tables
// and of the worker, job and INSS-band look-ups with one SELECT per table
// and writing the same lines with a plain byte stream. The electronic income
// statements of 10,000 beneficiaries (a tenth with a health plan), through
// the screen, against reading the same DIRF rows with one SELECT per table
// and writing documents of the same elements built with the XML document
// alone. Embedded Firebird and, when FOLHA_PG names a server, PostgreSQL;
// each ratio is a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/XmlDocument.h"

using namespace pl;

namespace {

// Row count shared by both loads: contracts in PreencherPortaria, beneficiaries in
// PreencherInforme. Both add the counter to an eleven-digit base, so identifiers keep eleven
// digits at this size.
constexpr int kContratos = 10000;

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

Variant Dt(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Builds the rows in memory and sends them table by table in batches. With 10,000 contracts that
// makes 120,000 FUNCPERCALCULO rows and 240,000 CALCULOEVENTO rows. Codes are shared between the
// vectors: c is both the person and the contract, m is the period.
void PreencherPortaria() {
  // One transaction for the whole load, as the other benchmarks fill theirs.
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR) VALUES (1, 'ESCRITORIO', 2)");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CODIGOTABINSS) VALUES (1, 'CLT', 1)");
  // One band from 0 to 7786.02 covers the salaries loaded below, which run from 1500 to 2199.
  ExecutarSQLDireto("INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE) VALUES (1, DATE "
                    "'2024-01-01', 0, 7786.02)");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, ORIGEMDADODIRF, INSSMENSAL, "
                    "IRRFMENSAL) VALUES (1, 'SALARIO', 1, 1, 1, 1)");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, ORIGEMDADODIRF) VALUES (300, "
                    "'DESCONTO', 2, 1)");
  std::vector<std::vector<Variant>> pessoas, contratos, locais, cargos, periodos, fpc, eventos;
  // The period code is the month number, so the event rows can refer to it by m. February, for
  // example, gives code 2 with 2024-02-01 as COMPET and 2024-02-29 as DATAFINALFOLHA.
  for (int m = 1; m <= 12; ++m)
    periodos.push_back({m, Dt(2024, m, 1), Variant::FromDate(EndOfTheMonth(EncodeDate(2024, m, 1)))});
  for (int c = 1; c <= kContratos; ++c) {
    // The LL suffix is needed because the base does not fit in 32 bits. Contract 1 gets
    // 10000000001 as CPFFUNC and 20000000001 as PISFUNC; the numbers are plain sequences, with no
    // check digits worked out.
    pessoas.push_back({c, "EMPREGADO " + std::to_string(c), std::to_string(10000000000LL + c), Dt(1990, 1, 1), "07",
                       std::to_string(20000000000LL + c)});
    contratos.push_back({c, c, Dt(2020, 1, 6)});
    locais.push_back({c, Dt(2020, 1, 6)});
    // Spreads the contracts over fifty job codes, 10 to 59, with 200 contracts in each; contract
    // 50 wraps back to job 10.
    cargos.push_back({c, Dt(2020, 1, 6), 10 + c % 50});
    for (int m = 1; m <= 12; ++m) {
      fpc.push_back({c, m, Variant::FromDate(EndOfTheMonth(EncodeDate(2024, m, 1))), Dt(2024, m % 12 + 1, 5)});
      // Salaries vary with the contract but not with the month: contract 1 earns 1501.00, contract
      // 699 earns 2199.00 and contract 700 starts again at 1500.00. The event codes 1 and 300 are
      // those inserted in EVENTO above.
      eventos.push_back({c, m, 1, 1500.0 + c % 700});
      eventos.push_back({c, m, 300, -25.0});
    }
  }
  // The values of a row are bound by position, in the order the placeholders appear in the
  // statement. A change to the column list must therefore be matched in the push_back that fills
  // the vector; here m, first day and last day go to :P, :C and :F.
  ExecutarSQLLote("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                  "DATAFINALFOLHA) VALUES (1, :P, 1, :C, :F)",
                  periodos);
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, GRAUINSTR, PISFUNC) "
                  "VALUES (:P, :N, :C, :D, :G, :S)",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, :D)",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, "
                  ":D, 1)",
                  locais);
  ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, "
                  ":D, :G)",
                  cargos);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
                  "DATAPGTOFOLHA) VALUES (1, :C, :P, :L, :D)",
                  fpc);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "VALOREVENTO) VALUES (1, :C, :P, :E, :V)",
                  eventos);
  // The commit comes first so that the statistics are taken over the finished load.
  t.Commit();
  // A register of this size has its statistics, as an office's database does.
  AtualizarEstatisticas({"PERIODOCALCULO", "FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCCARGO", "FUNCPERCALCULO",
                         "CALCULOEVENTO"});
}

// Returns the whole file byte for byte; binary mode keeps the CR LF pairs that the yardstick later
// splits on. A file that cannot be opened gives an empty string, the same as an empty file.
std::string Ler(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Times two windows in each pass: t0 to t1 is the screen, t2 to t3 the yardstick. The yardstick
// reuses the text the screen has just produced, so the screen has to run first.
void Portaria(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, PreencherPortaria, "portaria42-bench-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    // The range spans the twelve loaded periods, and PastaArq points at the folder where the
    // output is looked up right after.
    ExecutarTelaBench("TnmoxDPInstrucaoNormativa89", {{"DataIni", "01/2024"}, {"DataFin", "12/2024"},
                                                      {"Empresas", "1"}, {"pResponsavel", "1"},
                                                      {"PastaArq", amb.Pasta().string()}});
    auto t1 = std::chrono::steady_clock::now();
    // Loading the screen's files falls between t1 and t2, so it counts in neither of the two
    // reported times, although it is part of the time the benchmark library itself shows.
    std::vector<std::string> arquivos;
    std::size_t bytes = 0;
    for (const char* ext : {".481", ".482", ".491", ".497"}) {
      arquivos.push_back(Ler(amb.Pasta() / (std::string("00010001") + ext)));
      bytes += arquivos.back().size();
    }
    // Holds the size from the latest pass, not a sum. A value of 0 means none of the four files
    // had content to read, and the yardstick then wrote nothing either.
    state.counters["bytes"] = static_cast<double>(bytes);
    auto t2 = std::chrono::steady_clock::now();
    // Whole tables are read, without filter or join, as a floor for the cost of fetching the data.
    // DoNotOptimize keeps the record count from being discarded as unused.
    for (const char* t : {"PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO", "EVENTO", "FUNCCONTRATO",
                          "TIPOCONTRATO", "FUNCLOCAL", "FUNCPESSOA", "FUNCCARGO", "FAIXAINSS"}) {
      auto ds = ExecutarSQL(std::string("SELECT * FROM ") + t);
      benchmark::DoNotOptimize(ds->RecordCount());
    }
    // The index follows the extension list, which must stay in the same order as the list used to
    // fill arquivos; otherwise a text would be written under another extension.
    int i = 0;
    for (const char* ext : {".481", ".482", ".491", ".497"}) {
      // The stem "regua" keeps these copies apart from the screen's own files in the same folder.
      // The stream closes at the end of each round, so flushing it is inside the measured time.
      std::ofstream o(amb.Pasta() / (std::string("regua") + ext), std::ios::binary);
      const std::string& b = arquivos[i++];
      std::size_t p = 0;
      while (p < b.size()) {
        const std::size_t q = b.find("\r\n", p);
        // Each piece includes its line ending, and a last line without one runs to the end of the
        // text. For "AB\r\nC" the first write takes bytes 0 to 3 and the second takes byte 4.
        // Since fim is greater than p in both cases, the loop advances.
        const std::size_t fim = q == std::string::npos ? b.size() : q + 2;
        o.write(b.data() + p, static_cast<std::streamsize>(fim - p));
        p = fim;
      }
    }
    auto t3 = std::chrono::steady_clock::now();
    tTela += Ms(t0, t1);
    tRegua += Ms(t2, t3);
    ++voltas;
  }
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  // Ratio of the totals, which equals the ratio of the two means above: 300 ms against 100 ms
  // gives 3. The test avoids dividing by a zero time.
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

// Loads one beneficiary row, one DIRFREG2 row and two DIRFREG2DET rows per person, all tied by the
// same number. Informe depends on there being exactly one DIRFREG2 row for each beneficiary.
void PreencherInforme() {
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, "
                    "'EMPRESA', '11111111000191')");
  ExecutarSQLDireto("INSERT INTO DIRFREG1 (CODIGOEMPRESA, ANOBASE, TIPOINSCR) VALUES (1, DATE '2023-01-01', 1)");
  std::vector<std::vector<Variant>> benef, reg2, det, plano;
  for (int c = 1; c <= kContratos; ++c) {
    const std::string cpf = std::to_string(10000000000LL + c);
    benef.push_back({cpf, "BENEFICIÁRIO " + std::to_string(c)});
    // Incomes differ per person, and a third of the people have no tax withheld. Person 3 gets
    // 30003.00, 3000.00, 0.00 and 2500.00, while person 4 has 1200.00 withheld.
    reg2.push_back({cpf, 30000.0 + c, 3000.0, c % 3 ? 1200.0 : 0.0, 2500.0});
    det.push_back({cpf, 1, 2500.0, 100.0});
    det.push_back({cpf, 13, 2500.0, 50.0});
    // Multiples of ten get a health plan row, so 1,000 of the 10,000 people have one.
    if (c % 10 == 0) plano.push_back({cpf, 1200.0});
  }
  ExecutarSQLLote("INSERT INTO DIRFREGBENEFICIARIO (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, "
                  "CODIGOESTAB, NOMEBENEF, CATEGORIABENEF) VALUES (1, DATE '2023-01-01', 1, :I, 1, :N, 1)",
                  benef);
  ExecutarSQLLote("INSERT INTO DIRFREG2 (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, CODIGORETENCAO, "
                  "TIPOINFORME, VALORRENDIMENTO, PREVIDENCIAOFICIAL, VALORRETIDO, VALOR13) VALUES (1, DATE "
                  "'2023-01-01', 1, :I, 561, 1, :R, :P, :T, :D)",
                  reg2);
  ExecutarSQLLote("INSERT INTO DIRFREG2DET (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, "
                  "CODIGORETENCAO, MES, VALORRENDIMENTO, VALORRETIDO) VALUES (1, DATE '2023-01-01', 1, :I, 561, :M, "
                  ":R, :T)",
                  det);
  ExecutarSQLLote("INSERT INTO DIRFPLANOSAUDE (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, "
                  "INSCRIFEDERALOPER, NOMEOPERADORA, VALORPAGOTITULAR) VALUES (1, DATE '2023-01-01', 1, :I, "
                  "'22222222000100', 'PLANO', :V)",
                  plano);
}

// Formats with two decimals, a comma and no thousands separator: 30001 becomes "30001,00". It
// counts on snprintf writing a point as the decimal sign, as the "C" locale does, because that
// position is what gets replaced.
std::string Valor(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  s[s.find('.')] = ',';
  return s;
}

// Unlike Portaria, nothing has to be read back between the two measurements, so t1 both ends the
// screen's time and starts the yardstick's.
void Informe(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, PreencherInforme, "informe-bench-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  // A subfolder of its own keeps the yardstick's documents from mixing with those the screen
  // writes to the parent folder. It is created before the loop, outside the timing.
  const auto regua = amb.Pasta() / "regua";
  std::filesystem::create_directories(regua);
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    ExecutarTelaBench("TnMoxDPComprovanteEletroRendimento",
                      {{"pAnoBase", "2023"}, {"pDiretor", "1"}, {"pFuncionario", "1"}, {"pTerceriro", "1"},
                       {"pDiretorio", amb.Pasta().string()}});
    auto t1 = std::chrono::steady_clock::now();
    // one SELECT per table, the same elements with the XML document alone
    auto b = ExecutarSQL("SELECT * FROM DIRFREGBENEFICIARIO ORDER BY INSCRFEDERALBENEF");
    // Beneficiaries, DIRFREG2 and health plans are sorted by the same column, which is what lets
    // the loop below walk them side by side without searching.
    auto r = ExecutarSQL("SELECT * FROM DIRFREG2 ORDER BY INSCRFEDERALBENEF");
    auto d = ExecutarSQL("SELECT * FROM DIRFREG2DET ORDER BY INSCRFEDERALBENEF, MES");
    auto p = ExecutarSQL("SELECT * FROM DIRFPLANOSAUDE ORDER BY INSCRFEDERALBENEF");
    auto e = ExecutarSQL("SELECT * FROM ESTAB");
    // The detail rows are fetched only for their cost; no element of the documents is taken from
    // them.
    benchmark::DoNotOptimize(d->RecordCount());
    p->First();
    // Both datasets advance together and only b is tested for the end. A person with two DIRFREG2
    // rows, or with none, would shift the amounts of everyone after.
    for (b->First(), r->First(); !b->Eof(); b->Next(), r->Next()) {
      const std::string inscr = b->FieldByName("INSCRFEDERALBENEF")->AsString();
      const std::string nome = b->FieldByName("NOMEBENEF")->AsString();
      // Merge step: p waits on the next person who has a plan. It starts at 10000000010, so the
      // first nine people do not match; the tenth does, and p moves on to 10000000020. The Eof
      // test covers the people after the last plan row.
      if (!p->Eof() && p->FieldByName("INSCRFEDERALBENEF")->AsString() == inscr) {
        TnXMLDocument plano;
        TnXMLNode raiz = plano.CreateDocumentElement("informePlanoSaude");
        TnXMLNode h = raiz.AddChild("header");
        h.AddChild("cnpjPlanoSaude", "22222222000100");
        h.AddChild("nomePlanoSaude", "PLANO");
        h.AddChild("cpfBeneficiario", inscr);
        h.AddChild("nomeBeneficiario", nome);
        h.AddChild("anoExercicio", "2024");
        h.AddChild("anoCalendario", "2023");
        TnXMLNode item = raiz.AddChild("listaReembolso").AddChild("itemReembolso");
        item.AddChild("cpfBeneficiarioReembolso", inscr);
        item.AddChild("nomeBeneficiarioReembolso", nome);
        item.AddChild("cpfcnpjPrestadorServico", "22222222000100");
        item.AddChild("nomePrestadorServico", "PLANO");
        item.AddChild("valorTotalPago", Valor(p->FieldByName("VALORPAGOTITULAR")->AsFloat()));
        item.AddChild("valorReembolsado", "0,00");
        // The running number in the name makes the file names unique; two people of the same name
        // would overwrite each other's document.
        plano.SaveToFile((regua / ("InformePlanoSaude_" + nome + ".xml")).string());
        p->Next();
      }
      TnXMLDocument doc;
      TnXMLNode raiz = doc.CreateDocumentElement("informeRendimentosFontePagadora");
      TnXMLNode h = raiz.AddChild("header");
      h.AddChild("cpfCnpjFontePagadora", "11111111000191");
      // The establishment dataset is not moved during the loop, so all documents take the name
      // from the same row.
      h.AddChild("nomeFontePagadora", e->FieldByName("NOMEESTAB")->AsString());
      h.AddChild("cpfBeneficiario", inscr);
      h.AddChild("nomeBeneficiario", nome);
      h.AddChild("anoExercicio", "2024");
      h.AddChild("anoCalendario", "2023");
      TnXMLNode item = raiz.AddChild("listaRendimentosTributaveisRecebidosPessoaJuridica")
                           .AddChild("itemRendimentosTributaveisRecebidosPessoaJuridica");
      item.AddChild("totalRendimentoInclusiveFerias", Valor(r->FieldByName("VALORRENDIMENTO")->AsFloat()));
      item.AddChild("contribuicaoPrevidenciariaOficial", Valor(r->FieldByName("PREVIDENCIAOFICIAL")->AsFloat()));
      item.AddChild("impostoRetidoFonte", Valor(r->FieldByName("VALORRETIDO")->AsFloat()));
      item.AddChild("decimoTerceiro", Valor(r->FieldByName("VALOR13")->AsFloat()));
      doc.SaveToFile((regua / ("InformeRendimento_" + nome + ".xml")).string());
    }
    auto t2 = std::chrono::steady_clock::now();
    tTela += Ms(t0, t1);
    tRegua += Ms(t1, t2);
    ++voltas;
  }
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

// BENCHMARK registers functions that take only the state, so these wrappers fix the database for
// the two shared bodies.
void BM_Portaria42Firebird(benchmark::State& state) { Portaria(state, TTipoCon::FireBird); }
void BM_Portaria42PostgreSQL(benchmark::State& state) { Portaria(state, TTipoCon::PostgreSQL); }
void BM_InformeRendimentosFirebird(benchmark::State& state) { Informe(state, TTipoCon::FireBird); }
void BM_InformeRendimentosPostgreSQL(benchmark::State& state) { Informe(state, TTipoCon::PostgreSQL); }
// One pass per benchmark, so voltas ends at 1 and the reported means are that single measurement.
BENCHMARK(BM_Portaria42Firebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Portaria42PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InformeRendimentosFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InformeRendimentosPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Stands outside the namespace because it expands to main, which must be a global function.
BENCHMARK_MAIN();
