// The keyed import lists: records persisted in key order in batches, the
// files of the written records moved to "Importados", the failed ones left
// in place (and registered with a download run), and the admissions list.
#include <cstdio>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

// Keys in the order PersistirDados was called for them. It grows across batches within a test and
// is emptied only in SetUp, so a test that checks one batch must remember where that batch began.
std::vector<std::string> gOrdem;
// Incremented by the record destructor, which lets a test see the moment the list lets go of a
// record.
int gLiberados = 0;

// A record kind of the tests: writes one row (the key in NOMEARQUIVO) of the
// log's message table; `Falhar` makes its statement fail.
class TRegistroListaTeste : public staffdesk::TnMoxImportacaoESocialRegistro {
 public:
  ~TRegistroListaTeste() override { ++gLiberados; }
  std::string Chave;
  bool Falhar = false;
  // The key is noted before the transaction starts, so a record whose statement fails still counts
  // as attempted: gOrdem measures calls, the table measures rows.
  bool PersistirDados() {
    gOrdem.push_back(Chave);
    return GravarEmTransacao([&] {
      // The failing branch names a table that does not exist, so the error comes from the database
      // itself. That statement has no placeholders and therefore gets an empty Variant instead of
      // the key and event.
      pl::ExecutarSQLDireto(Falhar ? "INSERT INTO TABELAQUENAOEXISTE (X) VALUES (1)"
                                   : "INSERT INTO LOGEXECIMPORTACAOXMLMSG (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, "
                                     "NOMEARQUIVO, EVENTO) VALUES (1, DATE '2024-01-01', 1, :N, :E)",
                            Falhar ? pl::Variant() : pl::Variant(std::vector<pl::Variant>{Chave, Evento}));
    });
  }
};

// The list learns how to save a record from the member pointer in its template arguments;
// Persistir reaches PersistirDados through it.
class TListaTeste
    : public staffdesk::TnMoxSingletonListaRegistro<TRegistroListaTeste, &TRegistroListaTeste::PersistirDados> {};
using Instancia = staffdesk::TnInstanciaLista<TListaTeste>;

class ListasImportacaoeSocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be checked
    // here before going on.
    if (IsSkipped()) return;
    gOrdem.clear();
    gLiberados = 0;
    Instancia::Liberar();
  }
  void TearDown() override {
    // The list outlives a single test, so its records are released here, before the base fixture
    // is torn down.
    Instancia::Liberar();
    FixtureImportacaoeSocial::TearDown();
  }
  // Builds a record backed by a real file on disk, because persisting also moves that file.
  // Diretorio carries a trailing slash, and the file name is kept apart from it.
  std::unique_ptr<TRegistroListaTeste> Registro(const std::string& chave, const fs::path& pasta,
                                                const std::string& arquivo, bool falhar = false) {
    GravarArq(pasta / arquivo, "<eSocial/>");
    auto r = std::make_unique<TRegistroListaTeste>();
    r->Chave = chave;
    r->Diretorio = pasta.string() + "/";
    r->NomeArquivo = arquivo;
    r->Evento = "S-2206";
    r->Falhar = falhar;
    return r;
  }
};

TEST_P(ListasImportacaoeSocial, LotesDeQuinhentosEmOrdemDeChaveComUmaFalha) {
  pl::TnAviso avisos;
  const fs::path pasta = pasta_ / "xml";
  int gravados = 0;
  for (int lote = 0; lote < 3; ++lote) {
    Instancia::Liberar();  // the folder reader frees the lists at the start of every batch
    auto& lista = Instancia::Get();
    lista.SetAvisos(&avisos);
    // Two full batches and a short one: 500 + 500 + 200 = 1200 records, of which one fails.
    const int n = lote < 2 ? 500 : 200;
    // Added in descending order; persisted ascending.
    for (int i = n - 1; i >= 0; --i) {
      char chave[16];
      // The zero padding makes text order agree with numeric order. Without it "1-10" would sort
      // before "1-2" and the ascending check below would fail.
      std::snprintf(chave, sizeof chave, "%d-%04d", lote, i);
      // The failure sits inside the middle batch, at key 1-0077, so the records after it show that
      // one error does not stop the rest.
      const bool falhar = lote == 1 && i == 77;
      lista.Add(chave, Registro(chave, pasta, std::string(chave) + ".xml", falhar), &avisos);
    }
    lista.SetAvisos(&avisos);
    // Start of this batch within gOrdem; for the third batch it is 1000. Only the part from here
    // on is checked for order and size.
    const std::size_t antes = gOrdem.size();
    lista.Persistir();
    EXPECT_TRUE(std::is_sorted(gOrdem.begin() + static_cast<long>(antes), gOrdem.end()));
    EXPECT_EQ(gOrdem.size() - antes, static_cast<std::size_t>(n));
    // The middle batch adds 499 rows although all 500 records were attempted, giving 500 + 499 +
    // 200 = 1199.
    gravados += lote == 1 ? n - 1 : n;
  }
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG"), gravados);
  EXPECT_EQ(gravados, 1199);
  // The failed record's file stays; the others are in "Importados".
  EXPECT_TRUE(fs::exists(pasta / "1-0077.xml"));
  EXPECT_FALSE(fs::exists(pasta / "Importados" / "1-0077.xml"));
  EXPECT_TRUE(fs::exists(pasta / "Importados" / "2-0199.xml"));
  EXPECT_FALSE(fs::exists(pasta / "0-0000.xml"));
  // Its own notice only: a local run keeps no archive entry.
  ASSERT_EQ(avisos.TotalAvisos(), 1);
  EXPECT_NE(avisos.ParaTexto().find("Não foi possível importar o XML: 1-0077.xml Evento: S-2206 "),
            std::string::npos);
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
  // The records stay in the list until it is freed.
  EXPECT_EQ(Instancia::Get().Count(), 200);
}

// Both records share a key but live in different folders, so the folder tells which one survived.
// The replaced record is destroyed during the second Add, and its file in "a" is left where it was
// because only listed records are persisted.
TEST_P(ListasImportacaoeSocial, MesmaChaveSubstituiELiberaOAnterior) {
  auto& lista = Instancia::Get();
  lista.Add("x.xml", Registro("x.xml", pasta_ / "a", "x.xml"), nullptr);
  lista.Add("x.xml", Registro("x.xml", pasta_ / "b", "x.xml"), nullptr);
  EXPECT_EQ(gLiberados, 1);
  EXPECT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.Items("x.xml").Diretorio, (pasta_ / "b").string() + "/");
  // Asking for an unknown key raises an exception; no empty entry is returned.
  EXPECT_THROW(lista.Items("y.xml"), pl::Exception);
  lista.Persistir();
  EXPECT_TRUE(fs::exists(pasta_ / "a" / "x.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "b" / "Importados" / "x.xml"));
}

// A name already taken in "Importados" gets a numeric suffix, counted up until a free one is
// found: s.xml and s_1.xml exist, so the new file lands as s_2.xml and both old contents survive.
TEST_P(ListasImportacaoeSocial, ArquivoDeMesmoNomeEmImportadosNaoEhSubstituido) {
  GravarArq(pasta_ / "Importados" / "s.xml", "antigo");
  GravarArq(pasta_ / "Importados" / "s_1.xml", "antigo 1");
  auto& lista = Instancia::Get();
  lista.Add("s", Registro("s", pasta_, "s.xml"), nullptr);
  lista.Persistir();
  EXPECT_EQ(LerArq(pasta_ / "Importados" / "s.xml"), "antigo");
  EXPECT_EQ(LerArq(pasta_ / "Importados" / "s_1.xml"), "antigo 1");
  EXPECT_EQ(LerArq(pasta_ / "Importados" / "s_2.xml"), "<eSocial/>");
}

TEST_P(ListasImportacaoeSocial, FalhaNumaExecucaoDaCentralVaiParaOArquivoDeErros) {
  // Obtaining this object before Persistir is what makes the run a download run. The batch test
  // never creates it, and there a failure leaves only a notice.
  auto& d = staffdesk::nMoxSingletonDownloadArquivosXMLImportacao();
  d.CodigoEmpresa = 1;
  auto& lista = Instancia::Get();
  lista.Add("f", Registro("f", pasta_ / "pac", "f.xml", true), nullptr);
  lista.Persistir();
  const auto erros = d.GetValues();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0]->XMLErro, (pasta_ / "pac" / "f.xml").string());
  EXPECT_EQ(erros[0]->Evento, "S-2206");
  // rfind with position 0 matches only at the start of the text, so this checks the prefix and
  // leaves the error detail after it open.
  EXPECT_EQ(erros[0]->MsgErro.rfind("Não foi possível importar o XML: f.xml Evento: S-2206 ", 0), 0u);
  EXPECT_TRUE(fs::exists(pasta_ / "pac" / "f.xml"));
}

// --- admissions ------------------------------------------------------------------------------

std::unique_ptr<staffdesk::TnMoxImportacaoESocialAdmissao> Admissao(const std::string& arquivo, const char* cpf,
                                                                    pl::TDateTime adm, pl::TDateTime proc,
                                                                    const char* matricula = "M1") {
  // The defaults let a test vary just the file, CPF and dates. The caller holds the result in a
  // named variable because Add takes the pointer by reference and empties it only when it accepts
  // the record.
  auto a = std::make_unique<staffdesk::TnMoxImportacaoESocialAdmissao>();
  a->NomeArquivo = arquivo;
  a->CodigoEmpresa = 1;
  a->CPFFuncionario = cpf;
  a->DataAdmissao = adm;
  a->DataHoraProcessamento = proc;
  a->MatriculaESocial = matricula;
  return a;
}

TEST_P(ListasImportacaoeSocial, AdmissaoMaisNovaRemoveAMaisAntigaDoMesmoDia) {
  pl::TnAviso avisos;
  auto& lista = staffdesk::nMoxSingletonListaImportacao();
  const pl::TDateTime dia = pl::EncodeDate(2024, 3, 1);
  auto velha = Admissao("velha.xml", "12345678909", dia, pl::EncodeDateTime(2024, 3, 2, 8, 0, 0));
  // Adding 0.5 to a date means noon of the same day. The two admissions must still be treated as
  // the same day, so the time of day in DataAdmissao does not count.
  auto nova = Admissao("nova.xml", "12345678909", dia + 0.5, pl::EncodeDateTime(2024, 3, 2, 9, 0, 0));
  EXPECT_TRUE(lista.Add("velha.xml", velha, &avisos));
  EXPECT_TRUE(lista.Add("nova.xml", nova, &avisos));
  EXPECT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.GetValues()[0]->NomeArquivo, "nova.xml");
  EXPECT_NE(avisos.ParaTexto().find("O Arquivo velha.xml não foi importado, pois foi identificado outro XML  para "
                                    "este empregado com  data/hora de processamento superior."),
            std::string::npos);
  // The reverse order keeps both.
  staffdesk::LiberarSingletonListaImportacao();
  auto& l2 = staffdesk::nMoxSingletonListaImportacao();
  auto n2 = Admissao("nova.xml", "12345678909", dia, pl::EncodeDateTime(2024, 3, 2, 9, 0, 0));
  auto v2 = Admissao("velha.xml", "12345678909", dia, pl::EncodeDateTime(2024, 3, 2, 8, 0, 0));
  EXPECT_TRUE(l2.Add("nova.xml", n2, nullptr));
  // Add looks only for listed records older than the incoming one. Here the incoming 8:00 record
  // finds one from 9:00, so nothing is removed and it is accepted as well.
  EXPECT_TRUE(l2.Add("velha.xml", v2, nullptr));
  EXPECT_EQ(l2.Count(), 2);
}

TEST_P(ListasImportacaoeSocial, AdmissaoSubstituiSoAsDoMesmoCpfEDia) {
  pl::TnAviso avisos;
  auto& lista = staffdesk::nMoxSingletonListaImportacao();
  const pl::TDateTime dia = pl::EncodeDate(2024, 3, 1);
  const auto h = [](int hora) { return pl::EncodeDateTime(2024, 3, 2, hora, 0, 0); };
  // Records arrive out of key order. "a" (7:00) follows "c" (8:00) and removes nothing, "b" has
  // another day and "d" another CPF; "e" (10:00) is newer than both "c" and "a" and removes them,
  // leaving b, d and e.
  for (auto [chave, cpf, d, p] :
       {std::tuple{"c", "111", dia, h(8)}, std::tuple{"a", "111", dia, h(7)}, std::tuple{"b", "111", dia + 1, h(7)},
        std::tuple{"d", "222", dia, h(7)}, std::tuple{"e", "111", dia, h(10)}}) {
    auto r = Admissao(std::string(chave) + ".xml", cpf, d, p);
    ASSERT_TRUE(lista.Add(chave, r, &avisos));
  }
  // "e" dropped "a" and "c" (notices in key order); another day or CPF stays.
  EXPECT_EQ(lista.Count(), 3);
  const std::string t = avisos.ParaTexto();
  EXPECT_LT(t.find("O Arquivo a.xml"), t.find("O Arquivo c.xml"));
  // Needed beside the order check: if the notice for c were missing, find would return npos and
  // the comparison above would still pass.
  EXPECT_NE(t.find("O Arquivo c.xml"), std::string::npos);
  // A key listed again under another CPF leaves the first CPF's day free.
  auto outra = Admissao("e2.xml", "333", dia, h(11));
  ASSERT_TRUE(lista.Add("e", outra, &avisos));
  // With "e" now under CPF 333, no listed record matches 111 on this day, so "f" removes nothing
  // and the list holds b, d, e and f.
  auto tarde = Admissao("f.xml", "111", dia, h(12));
  ASSERT_TRUE(lista.Add("f", tarde, &avisos));
  EXPECT_EQ(lista.Count(), 4);
  EXPECT_EQ(lista.Items("e").CPFFuncionario, "333");
  // The same key and the same time: the second file replaces the first.
  auto igual = Admissao("f-bis.xml", "111", dia, h(12));
  ASSERT_TRUE(lista.Add("f", igual, &avisos));
  EXPECT_EQ(lista.Count(), 4);
  EXPECT_EQ(lista.Items("f").NomeArquivo, "f-bis.xml");
  // The replaced "f" must still be found by CPF and day: "g" at 13:00 removes it, so the count
  // stays at 4 with b, d, e and g.
  auto ultima = Admissao("g.xml", "111", dia, h(13));
  ASSERT_TRUE(lista.Add("g", ultima, &avisos));
  EXPECT_EQ(lista.Count(), 4);
  EXPECT_THROW(lista.Items("f"), std::exception);
}

TEST_P(ListasImportacaoeSocial, AdmissaoJaNaBaseEhRecusada) {
  // The stored CPF is punctuated while the first case below passes bare digits, so the match has
  // to disregard the punctuation.
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (10, 'Ana', "
                        "'123.456.789-09')");
  pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                        "DATAADM, MATRICULAESOCIAL) VALUES (1, 1, 10, 1, DATE '2024-03-01', 'M1')");
  pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, DATAADM, "
                        "MATRICULAESOCIAL) VALUES (1, 2, '98765432100', DATE '2024-04-01', 'M2')");
  const pl::TDateTime proc = pl::EncodeDateTime(2024, 5, 1, 8, 0, 0);
  // A record is refused only when CPF, admission date and registration all match a contract or a
  // pre-admission; the last two cases each change one of them and are accepted.
  struct {
    const char* cpf;
    pl::TDateTime adm;
    const char* matricula;
    bool recusada;
  } casos[] = {
      {"12345678909", pl::EncodeDate(2024, 3, 1), "M1", true},   // employee
      {"98765432100", pl::EncodeDate(2024, 4, 1), "M2", true},   // pre-admission
      {"12345678909", pl::EncodeDate(2024, 3, 1), "M9", false},  // other registration
      {"12345678909", pl::EncodeDate(2024, 3, 2), "M1", false},  // other date
  };
  int i = 0;
  for (const auto& c : casos) {
    // Each case starts with an empty list, so reusing the key "k" cannot replace a record from the
    // case before.
    staffdesk::LiberarSingletonListaImportacao();
    pl::TnAviso avisos;
    auto a = Admissao("adm" + std::to_string(++i) + ".xml", c.cpf, c.adm, proc, c.matricula);
    EXPECT_EQ(staffdesk::nMoxSingletonListaImportacao().Add("k", a, &avisos), !c.recusada) << i;
    EXPECT_EQ(a != nullptr, c.recusada) << i;  // a refused record stays with the caller
    if (c.recusada) {
      EXPECT_NE(avisos.ParaTexto().find("O Arquivo adm" + std::to_string(i) +
                                        ".xml não foi importado, pois foi identificado que o funcionário já existe "
                                        "na base de dados!"),
                std::string::npos);
    }
  }
}

// Every TEST_P above runs once per database, with the connection type as its parameter.
INSTANTIATE_TEST_SUITE_P(Firebird, ListasImportacaoeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ListasImportacaoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
