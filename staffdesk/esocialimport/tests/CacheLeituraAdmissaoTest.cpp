// The admission read's look-ups read once per run (establishments, contracts
// and pre-admissions, the import schedule): the answers are those of the
// per-file queries, stored values compared as each database compares them,
// and a new run (a new admission list, or a new folder read) sees what was
// changed after the last one.
#include <cmath>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2300.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// A bare S-1.3 S-2300 of the employer root 12345678, working at `local`.
std::string CacheTsv(const std::string& id, const std::string& cpf, const std::string& local,
                     const std::string& raiz = "12345678") {
  // The worker's registration T-1 and start date 2024-06-03 are fixed. A stored pre-admission with
  // those two values and the same CPF therefore describes the same admission as this event.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVInicio/v_S_01_03_00\"><evtTSVInicio Id=\"" + id +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + raiz + "</nrInsc></ideEmpregador><trabalhador><cpfTrab>" + cpf +
         "</cpfTrab><nmTrab>Estagiario</nmTrab><sexo>M</sexo><racaCor>1</racaCor><grauInstr>07</grauInstr>"
         "<nascimento><dtNascto>2000-01-01</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
         "<endereco><brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308"
         "</codMunic><uf>SP</uf></brasil></endereco></trabalhador><infoTSVInicio><cadIni>N</cadIni><matricula>T-1"
         "</matricula><codCateg>901</codCateg><dtInicio>2024-06-03</dtInicio><infoComplementares><remuneracao>"
         "<vrSalFx>1200</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><infoEstagiario><natEstagio>O</natEstagio>"
         "<nivEstagio>3</nivEstagio><dtPrevTerm>2025-06-30</dtPrevTerm><instEnsino><cnpjInstEnsino>11222333000181"
         "</cnpjInstEnsino></instEnsino></infoEstagiario><localTrabGeral><tpInsc>1</tpInsc><nrInsc>" + local +
         "</nrInsc></localTrabGeral></infoComplementares></infoTSVInicio></evtTSVInicio></eSocial>";
}

// The admission list and the schedule setting outlive a single test, so both are reset before and
// after each one. Without that, a test could start with the look-ups or the schedule of the
// previous one.
class CacheLeituraAdmissaoTest : public FixtureLeitoreseSocial {
 protected:
  // A skip raised in the base SetUp only leaves that function, so it has to be tested here before
  // going on. The schedule starts empty, which the first test relies on when it expects schedule
  // 0.
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    if (IsSkipped()) return;
    LiberarSingletonListaImportacao();
    pl::nConfig().SetValor("EscalaImportacaoeSocial", "");
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // GoogleTest calls this even when SetUp skipped the test. The list is released before the base
  // class takes down its own state.
  void TearDown() override {
    LiberarSingletonListaImportacao();
    pl::nConfig().SetValor("EscalaImportacaoeSocial", "");
    FixtureLeitoreseSocial::TearDown();
  }
  void Ler(const std::string& xml) { Rodar<TnMoxeSocialEventoS2300Bind>(xml, 12); }
  // Searches by event Id and returns null when the event is not in the list, which is how the
  // tests see that the reader refused it. The tests ask again after each read instead of keeping
  // the pointer.
  const TnMoxImportacaoESocialAdmissao* Listada(const std::string& id) {
    for (TnMoxImportacaoESocialAdmissao* a : nMoxSingletonListaImportacao().GetValues())
      if (a->IdESocial == id) return a;
    return nullptr;
  }
};

TEST_P(CacheLeituraAdmissaoTest, NovaListaVeDadosMudadosDepoisDaLeitura) {
  // No establishment has the inscription 55555555000155 yet and no schedule is configured. The
  // event is still listed, with 0 for both codes.
  Ler(CacheTsv("ID1", "11122233396", "55555555000155"));
  ASSERT_NE(Listada("ID1"), nullptr) << avisos_.ParaTexto();
  EXPECT_EQ(Listada("ID1")->CodigoEstab, 0);
  EXPECT_EQ(Listada("ID1")->CodigoEscala, 0);
  // Here the employer root itself, 66666666, belongs to no establishment of the company. Unlike an
  // unknown work place, this refuses the whole event.
  Ler(CacheTsv("ID2", "11122233558", "55555555000155", "66666666"));
  EXPECT_EQ(Listada("ID2"), nullptr);
  EXPECT_NE(avisos_.ParaTexto().find("CNPJ do empregador é diferente"), std::string::npos);

  // Changed after the first run: a new establishment with that inscription,
  // another of the root 66666666, the worker as a pre-admission, the
  // schedule configured.
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 3, '55555555000155')");
  // Gives company 1 an establishment whose inscription starts with 66666666, which is what the
  // refused ID2 lacked.
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 4, '66666666000166')");
  // Same CPF, date and registration as event ID1, so reading that event again must now find an
  // existing worker.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, DATAADM, MATRICULAESOCIAL) VALUES "
      "(1, 50, '11122233396', DATE '2024-06-03', 'T-1')");
  pl::nConfig().SetValor("EscalaImportacaoeSocial", "7");

  // Releasing the list is what starts a new run: the look-ups hang on it and go with it. Without
  // this line the reads below would still get the answers from before the inserts.
  LiberarSingletonListaImportacao();
  // The old messages are cleared so that the text looked for below can only come from the second
  // run.
  avisos_.LimparTodosOsAvisos();
  Ler(CacheTsv("ID1", "11122233396", "55555555000155"));
  EXPECT_EQ(Listada("ID1"), nullptr);
  EXPECT_NE(avisos_.ParaTexto().find("funcionário já existe"), std::string::npos) << avisos_.ParaTexto();
  // Another CPF is needed to see the new establishment and schedule, because the worker of ID1 is
  // now refused before reaching the list.
  Ler(CacheTsv("ID3", "11122233477", "55555555000155"));
  ASSERT_NE(Listada("ID3"), nullptr) << avisos_.ParaTexto();
  EXPECT_EQ(Listada("ID3")->CodigoEstab, 3);
  EXPECT_EQ(Listada("ID3")->CodigoEscala, 7);
  // The same XML that was refused in the first run is now accepted.
  Ler(CacheTsv("ID2", "11122233558", "55555555000155", "66666666"));
  EXPECT_NE(Listada("ID2"), nullptr) << avisos_.ParaTexto();
}

// The second way to renew the look-ups: a folder read must drop the old answers by itself, even
// though nobody releases the list in between.
TEST_P(CacheLeituraAdmissaoTest, NovaLeituraDePastaVeDadosMudadosComAListaMantida) {
  // Runs the folder screen from creation to destruction on a folder holding one file. An ASSERT
  // inside a lambda leaves only the lambda, so if the screen cannot be created the test goes on,
  // and the check on Listada after the call is what stops it.
  auto lerPasta = [&](const std::string& nome, const std::string& xml) {
    const fs::path pasta = pasta_ / nome;
    GravarArq(pasta / "tsv.xml", xml);
    auto* tela = dynamic_cast<TnMoxDPImportacaoeSocialLerArquivos*>(
        pl::CriarDM("TnMoxDPImportacaoeSocialLerArquivos", nullptr, "TesteCacheLeitura"));
    ASSERT_NE(tela, nullptr);
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    // Event 2300 is the only one asked for. The items must be filled in before Executar.
    for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                               {"pEventos", "2300"},
                                                                               {"pDiretorio", pasta.string()},
                                                                               {"pAreaTrabalhoImportacao", "1"},
                                                                               {"pLimparArquivosTemporarios", "0"}})
      tela->Item(k).SetAsString(v);
    tela->Executar();
    // Uses the same pair of names as the creation, so the next call builds its own screen instead
    // of meeting this one.
    pl::DestruirDM("TnMoxDPImportacaoeSocialLerArquivos", "TesteCacheLeitura");
  };
  lerPasta("a", CacheTsv("ID1", "11122233396", "55555555000155"));
  ASSERT_NE(Listada("ID1"), nullptr);
  EXPECT_EQ(Listada("ID1")->CodigoEstab, 0);
  // Added while the list still holds ID1 and the look-ups that gave it establishment 0.
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 3, '55555555000155')");
  // The list is kept between the two folder reads.
  lerPasta("b", CacheTsv("ID2", "11122233477", "55555555000155"));
  ASSERT_NE(Listada("ID2"), nullptr);
  // Code 3 shows that the folder read asked the database again. With the answers of the first read
  // it would be 0, as for ID1.
  EXPECT_EQ(Listada("ID2")->CodigoEstab, 3);
}

// The cached answers against the per-file queries over stored values with
// punctuation, trailing blanks, NULLs and empty texts (Firebird ignores
// trailing blanks, PostgreSQL does not: both must agree with their query).
TEST_P(CacheLeituraAdmissaoTest, RespostasIguaisAsDasConsultas) {
  // Each row has a trait that could make a cached comparison differ from SQL. '11.222.3330001' has
  // punctuation, '77788899900 ' and 'T-1 ' end in a blank, and inscriptions, registrations and one
  // admission date are NULL or empty. In company 3, establishment 2 is inserted before 1, so the
  // insertion order is not the code order.
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Terceira')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (1, 5, "
           "'11.222.3330001', '123.456.789-09')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (1, 7, "
           "'77788899900 ', NULL)",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (1, 6, NULL, '')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (3, 2, '98765432109', "
           "'11222333000181')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (3, 1, '4445556660 ', "
           "NULL)",
           "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, DATAADM, MATRICULAESOCIAL) VALUES "
           "(1, 60, '11122233396', DATE '2024-06-03', 'T-1 ')",
           "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, DATAADM, MATRICULAESOCIAL) VALUES "
           "(1, 61, '22233344405', DATE '2024-06-03', NULL)",
           "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, DATAADM, MATRICULAESOCIAL) VALUES "
           "(1, 62, '33344455506', NULL, 'X')",
           "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, DATAADM, MATRICULAESOCIAL) VALUES "
           "(3, 63, '44455566607', DATE '2024-01-02', '')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
           "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '555.666.777-08')",
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MATRICULAESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M-2019')",
       })
    pl::ExecutarSQLDireto(sql);
  // One cache serves all the loops below while the active company changes under it. It must
  // therefore keep the answers of each company apart.
  TnMoxCacheLeituraImportacao& cache = nMoxSingletonListaImportacao().CacheLeitura();
  // Three companies, two inscription types and 14 numbers give 84 combinations, each asked both
  // questions. No row inserted here belongs to company 9, so it covers a company without data.
  for (const char* empresa : {"1", "3", "9"}) {
    // Neither function takes a company argument, so this variable is what selects it. It must be
    // set before the calls.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", empresa);
    for (int tipo : {1, 2}) {
      for (const char* nr : {"12345678", "12.345.678", "11222333", "11222333000181", "12345678909", "123.456.789-09", "112223330001", "77788899900",
                             "", "98765432109", "4445556660", "444555666", "55555555", "1234567"}) {
        SCOPED_TRACE(std::string(empresa) + " " + std::to_string(tipo) + " [" + nr + "]");
        // The right-hand side runs the query each time. The test fixes no result of its own here,
        // so a database's own rule on blanks or NULLs counts as correct.
        EXPECT_EQ(cache.InscricaoXMLValida(tipo, nr), TnMoxNaoPeriodicosUtil::InscricaoXMLValida(tipo, nr));
        EXPECT_EQ(cache.GetCodigoEstabelecimento(nr, tipo), TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento(nr, tipo));
      }
    }
  }
  struct Caso {
    int empresa;
    const char* cpf;
    int dia;  // yyyymmdd
    const char* matricula;
  };
  // Most cases miss a stored row by one detail. For pre-admission 60 these are the next day,
  // company 3 instead of 1, a punctuated CPF, and T-1 with or without the trailing blank. For
  // contract 10 they are the registration M-2018 and a CPF one digit short.
  for (const Caso& c : {Caso{1, "11122233396", 20240603, "T-1"}, Caso{1, "11122233396", 20240603, "T-1 "},
                        Caso{1, "111.222.333-96", 20240603, "T-1"}, Caso{1, "11122233396", 20240604, "T-1"},
                        Caso{3, "11122233396", 20240603, "T-1"}, Caso{1, "22233344405", 20240603, ""},
                        Caso{1, "33344455506", 20240603, "X"}, Caso{3, "44455566607", 20240102, ""},
                        Caso{1, "55566677708", 20190301, "M-2019"}, Caso{1, "55566677708", 20190301, "M-2018"},
                        Caso{1, "5556667770", 20190301, "M-2019"}}) {
    SCOPED_TRACE(std::string(c.cpf) + " " + std::to_string(c.dia) + " [" + c.matricula + "]");
    TnMoxImportacaoESocialAdmissao adm;
    adm.CodigoEmpresa = c.empresa;
    adm.CPFFuncionario = c.cpf;
    // Splits the number: 20240603 / 10000 is 2024, 20240603 / 100 % 100 is 6 and 20240603 % 100 is
    // 3. The added 0.75 is a time of day, 18:00, which the stored dates do not have, so both ways
    // must treat it alike.
    adm.DataAdmissao = pl::EncodeDate(c.dia / 10000, c.dia / 100 % 100, c.dia % 100) + 0.75;
    adm.MatriculaESocial = c.matricula;
    EXPECT_EQ(cache.FuncionarioExiste(adm), TnMoxSingletonListaImportacao::FuncionarioExiste(adm));
  }
  // The cases above hold answers of both kinds.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // 11222333 begins the inscription '11.222.3330001' of company 1 once the punctuation is dropped.
  // 98765432 begins one that was inserted for company 3, so company 1 must not accept it.
  EXPECT_TRUE(cache.InscricaoXMLValida(1, "11222333"));
  EXPECT_FALSE(cache.InscricaoXMLValida(1, "98765432"));
}

INSTANTIATE_TEST_SUITE_P(Firebird, CacheLeituraAdmissaoTest, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CacheLeituraAdmissaoTest, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
