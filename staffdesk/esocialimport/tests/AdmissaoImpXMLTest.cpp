// The persistence of an imported admission as a pre-admission: the contract,
// the provisional dependants, the mandatory and optional data, the XML
// identification and the portability row, all or nothing.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using staffdesk::TDependente;
using staffdesk::TnMoxImportacaoESocialAdmissao;

class AdmissaoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    for (const char* sql : {
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
             "'2020-01-01', 2, 2)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO, CATEGESOCIAL, CATEGORIA) VALUES (3, "
             "'Empregado', 1, 101, 1)",
             "INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (7, 'Argentina', 63)",
             "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR, SIGLA) VALUES (5, 'Avenida', 'AV')",
             "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 40, 'Campinas', "
             "'3509502')",
             // Contract 8 exists: the next code is 9.
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, PISFUNC) VALUES (31, 'Nome "
             "Guardado', '123.456.789-09', DATE '1980-05-06', '12012345678')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 8, 31, 3, DATE '2019-03-01')",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::nConfig().SetValor("EscalaImportacaoeSocial", "4");
  }
  void TearDown() override {
    pl::SetarValorExternalVar("gCodigoEmpresa", "");
    FixtureImportacaoeSocial::TearDown();
  }

  static std::unique_ptr<TDependente> Dep(int tipo, const char* nome, pl::TDateTime nasc, const char* sexo) {
    auto d = std::make_unique<TDependente>();
    d->TipoDependente = tipo;
    d->NomeDependente = nome;
    d->DataNascimentoDependente = nasc;
    d->CpfDependente = "11122233396";
    d->SexoDependente = sexo;
    d->DependenteIRRF = "S";
    d->IncTrab = "N";
    return d;
  }
  // A new worker (not in FUNCPESSOA), Brazilian, three dependants.
  static std::unique_ptr<TnMoxImportacaoESocialAdmissao> Nova(const char* id = "ID1", const char* cpf = "52998224725") {
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->NomeArquivo = std::string(id) + ".xml";
    a->Diretorio = "/xml/";
    a->Evento = "S-2200";
    a->IdESocial = id;
    a->ReciboESocial = "1.2.3";
    a->CPFFuncionario = cpf;
    a->NomeFuncionario = "Carla Nova";
    a->DataNascimento = pl::EncodeDate(1990, 2, 3);
    a->DataAdmissao = pl::EncodeDate(2024, 4, 1);
    a->CategoriaESocial = 101;
    a->RacaCor = 3;
    a->Nacionalidade = 105;
    a->CasadoComBrasileiro = "S";
    a->PisFuncionario = "12345678901";
    a->CepFuncionario = "13010100";
    a->CodigoRaisMunicipio = 3509502;
    a->ValorSalario = 2500.5;
    a->Dependente.push_back(Dep(3, "Filho 2010", pl::EncodeDate(2010, 1, 1), "M"));
    a->Dependente.push_back(Dep(1, "Esposa 2005", pl::EncodeDate(2005, 1, 1), "F"));
    a->Dependente.push_back(Dep(7, "Outro 2015", pl::EncodeDate(2015, 1, 1), ""));
    return a;
  }
  static int Linhas() {
    int n = 0;
    for (const char* t : {"FUNCCONTRATOPRE", "DEPENDENTERASCUNHO", "ADMISSAODADOSOBRIG", "ADMISSAODADOSNAOOBRIG",
                          "ADMISSAODADOSXML", "ESOCIALPORTABILIDADE"})
      n += Inteiro(std::string("SELECT COUNT(*) FROM ") + t);
    return n;
  }
};

TEST_P(AdmissaoImpXML, NovaAdmissaoGravaContratoDependentesEDados) {
  pl::TnAviso avisos;
  auto a = Nova();
  a->Avisos = &avisos;
  ASSERT_TRUE(a->PersistirDados()) << a->MensagemErro;
  EXPECT_EQ(a->CodigoFuncContr(), 9);
  // The empty registration becomes the contract code.
  EXPECT_EQ(a->MatriculaESocial, "9");
  EXPECT_EQ(Texto("SELECT MATRICULAESOCIAL || '/' || CPFFUNC || '/' || NOMEFUNC || '/' || CODIGOTIPOCONTR || '/' || "
                  "CATEGORIA FROM FUNCCONTRATOPRE WHERE CODIGOFUNCCONTR = 9"),
            "9/52998224725/Carla Nova/3/1");
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT VALORSAL FROM FUNCCONTRATOPRE")->Fields(0)->AsFloat(), 2500.5);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CODIGOFUNCCONTR = 9 AND CODIGOFUNCPESSOA IS NULL AND "
                    "DATACONTREXP1 IS NULL AND DATANASC = DATE '1990-02-03'"),
            1);
  // Dependants by birth date, kinship and marital status converted.
  auto d = pl::ExecutarSQL(
      "SELECT NOMEDEPEND, PARENTESCO, ESTADOCIVIL, SEXO, EHDEPENDENTEIR, CPFDEPEND FROM DEPENDENTERASCUNHO ORDER BY "
      "SEQDEPENDENTE");
  std::string deps;
  for (d->First(); !d->Eof(); d->Next())
    deps += d->Fields(0)->AsString() + ":" + d->Fields(1)->AsString() + ":" + d->Fields(2)->AsString() + ":" +
            d->Fields(3)->AsString() + ":" + d->Fields(4)->AsString() + " ";
  EXPECT_EQ(deps, "Esposa 2005:02:2:2:1 Filho 2010:01:1:1:1 Outro 2015::1:0:1 ");
  EXPECT_EQ(Texto("SELECT MIN(CPFDEPEND) FROM DEPENDENTERASCUNHO"), "111.222.333-96");
  // Mandatory data: race/colour 3 -> 8, Brazilian 10, empty street type 99,
  // the city by its RAIS code, bond option 2 -> 10, masks.
  EXPECT_EQ(Texto("SELECT RACACOR || '/' || NACIONALIDADE || '/' || CODIGOTIPOLOGRAD || '/' || CODIGOMUNIC || '/' || "
                  "TIPOVINCULO || '/' || PISFUNC || '/' || CEPFUNC || '/' || CODIGOESCALA || '/' || "
                  "UTILIZACARTEIRADIGITAL || '/' || CODIGOMUNICNASC FROM ADMISSAODADOSOBRIG WHERE CODIGOFUNCCONTR = 9"),
            "8/10/99/40/10/123.45678.90-1/13.010-100/4/1/0");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ADMISSAODADOSOBRIG WHERE PAISORIGEM IS NULL"), 1);
  // Brazilian: the "married to / children of a Brazilian" flags stay empty.
  EXPECT_EQ(Texto("SELECT '[' || COALESCE(CASADOBR, '') || COALESCE(FILHOSBR, '') || ']' || TPINSCR || MOTIVOCONTRAT "
                  "FROM ADMISSAODADOSNAOOBRIG WHERE CODIGOFUNCCONTR = 9"),
            "[]1");
  EXPECT_EQ(Texto("SELECT IDESOCIAL || '/' || RECIBOESOCIAL || '/' || CPFFUNC FROM ADMISSAODADOSXML"),
            "ID1/1.2.3/529.982.247-25");
  EXPECT_EQ(Texto("SELECT NOME || '/' || MATRICULAESOCIAL || '/' || VERSAOLEIAUTEESOCIAL || '/' || RECIBO FROM "
                  "ESOCIALPORTABILIDADE"),
            "Carla Nova/9/" + std::to_string(pl::TneSocialVersaoLeiauteEnum::EnumToValue(
                                  static_cast<pl::TneSocialVersaoLeiaute>(7))) +
                "/1.2.3");
  EXPECT_FALSE(avisos.IsEmpty());
}

TEST_P(AdmissaoImpXML, EventoJaImportadoNaoDeixaLinhas) {
  ASSERT_TRUE(Nova()->PersistirDados());
  const int antes = Linhas();
  // Same id and receipt, another worker: refused at the XML identification.
  auto b = Nova("ID1", "98765432100");
  EXPECT_FALSE(b->PersistirDados());
  EXPECT_EQ(b->MensagemErro,
            "Não foi possível importar o XML: ID1.xml Evento: S-2200 O registro já foi importado anteriormente.");
  EXPECT_EQ(Linhas(), antes);
  auto erros = staffdesk::nMoxSingletonDownloadArquivosXMLImportacao().GetValues();
  ASSERT_EQ(erros.size(), 1u);
  // Another receipt of the same event is a new admission.
  auto c = Nova("ID1", "98765432100");
  c->ReciboESocial = "1.2.4";
  EXPECT_TRUE(c->PersistirDados()) << c->MensagemErro;
}

TEST_P(AdmissaoImpXML, TrabalhadorJaCadastradoMantemDadosGuardados) {
  auto a = Nova("ID2", "12345678909");
  a->MatriculaESocial = "MAT-7";
  a->Nacionalidade = 63;  // foreign, no nationality chosen
  a->PaisOrigem = 63;
  a->CodigoTipoLogradouro = "AV";
  a->RacaCor = 6;
  a->CategoriaESocial = 106;
  a->MotivoContrato = "Safra";
  ASSERT_TRUE(a->PersistirDados()) << a->MensagemErro;
  EXPECT_EQ(Texto("SELECT MATRICULAESOCIAL || '/' || CPFFUNC || '/' || NOMEFUNC || '/' || CODIGOFUNCPESSOA FROM "
                  "FUNCCONTRATOPRE WHERE CODIGOFUNCCONTR = 9"),
            "MAT-7/12345678909/Nome Guardado/31");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE DATANASC = DATE '1980-05-06' AND CODIGOTIPOCONTR IS "
                    "NULL"),
            1);
  // The stored PIS wins; nationality 0, country and street type looked up.
  EXPECT_EQ(Texto("SELECT PISFUNC || '/' || NACIONALIDADE || '/' || PAISORIGEM || '/' || CODIGOTIPOLOGRAD || '/' || "
                  "RACACOR FROM ADMISSAODADOSOBRIG"),
            "12012345678/0/7/5/9");
  EXPECT_EQ(Texto("SELECT MOTIVOCONTRAT FROM ADMISSAODADOSNAOOBRIG"), "Safra");
  EXPECT_EQ(Texto("SELECT NOME FROM ESOCIALPORTABILIDADE"), "Nome Guardado");
}

TEST_P(AdmissaoImpXML, PortabilidadeExistenteEEditada) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ESOCIALPORTABILIDADE (CODIGOEMPRESA, CPF, DATAADM, NOME, RECIBO) VALUES (1, '529.982.247-25', DATE "
      "'2024-04-01', 'Antigo', '9.9')");
  ASSERT_TRUE(Nova()->PersistirDados());
  EXPECT_EQ(Texto("SELECT COUNT(*) || '/' || MIN(RECIBO) || '/' || MIN(NOME) FROM ESOCIALPORTABILIDADE"),
            "1/1.2.3/Carla Nova");
}

TEST_P(AdmissaoImpXML, FalhasDesfazemAAdmissaoInteira) {
  struct Caso {
    const char* nome;
    void (*preparar)(TnMoxImportacaoESocialAdmissao&);
    const char* mensagem;
  };
  const Caso casos[] = {
      {"raça/cor 0", [](TnMoxImportacaoESocialAdmissao& a) { a.RacaCor = 0; },
       "O valor para raça/cor não foi encontrado!"},
      {"logradouro", [](TnMoxImportacaoESocialAdmissao& a) { a.CodigoTipoLogradouro = "XX"; },
       "Não foi encontrado registro na tabela TIPOLOGRADOURO para o código XX."},
      {"país", [](TnMoxImportacaoESocialAdmissao& a) { a.PaisOrigem = 999; },
       "Não foi encontrado registro na tabela PAIS para o código 999."},
      {"município", [](TnMoxImportacaoESocialAdmissao& a) { a.CodigoRaisMunicipioNascimento = 1234567; },
       "Não foi encontrado registro na tabela MUNICIPIO para o código 1234567."},
      {"vínculo",
       [](TnMoxImportacaoESocialAdmissao&) { pl::ExecutarSQLDireto("UPDATE ESOCIALCFG SET OPCAOTIPOVINCULO = 4"); },
       "Opção do Tipo de vínculo não encontrada. Revise."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto a = Nova();
    c.preparar(*a);
    EXPECT_FALSE(a->PersistirDados());
    EXPECT_EQ(a->MensagemErro, std::string("Não foi possível importar o XML: ID1.xml Evento: S-2200 ") + c.mensagem);
    EXPECT_EQ(Linhas(), 0);
  }
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacao().GetValues().size(), 1u);
}

// A row the database refuses (a registration number longer than its
// column), whichever step's statement reports it, fails the admission and
// undoes every row of it; the next admission is written as usual.
TEST_P(AdmissaoImpXML, LinhaRecusadaPeloBancoDesfazTudo) {
  auto a = Nova();
  a->MatriculaESocial = std::string(300, 'M');
  EXPECT_FALSE(a->PersistirDados());
  const std::string inicio = "Não foi possível importar o XML: ID1.xml Evento: S-2200 ";
  EXPECT_EQ(a->MensagemErro.rfind(inicio, 0), 0u) << a->MensagemErro;
  EXPECT_GT(a->MensagemErro.size(), inicio.size()) << a->MensagemErro;
  EXPECT_EQ(Linhas(), 0);
  auto b = Nova("ID2");
  ASSERT_TRUE(b->PersistirDados()) << b->MensagemErro;
  EXPECT_EQ(Linhas(), 1 + 3 + 1 + 1 + 1 + 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ADMISSAODADOSXML WHERE IDESOCIAL = 'ID2'"), 1);
}

// A batch of admissions (one transaction, a save point each): an admission
// that fails, by the database refusing its row or by a refused value after
// its first rows were written, is undone alone and leaves its contract code
// to the next; what an earlier admission of the batch wrote counts for the
// later ones (the same event refused, the same worker and day editing the
// portability row), and a stored worker keeps his data.
TEST_P(AdmissaoImpXML, LoteDesfazSoAAdmissaoQueFalha) {
  std::vector<std::unique_ptr<TnMoxImportacaoESocialAdmissao>> lista;
  lista.push_back(Nova("ID1"));                  // contract 9
  lista.push_back(Nova("ID2", "11144477735"));   // refused by the database
  lista.back()->MatriculaESocial = std::string(300, 'M');
  lista.push_back(Nova("ID3", "39053344705"));   // refused race/colour
  lista.back()->RacaCor = 0;
  lista.push_back(Nova("ID1", "71428793860"));   // the event of the first one
  lista.push_back(Nova("ID5"));                  // contract 10, the first one's portability row
  lista.back()->ReciboESocial = "5.5.5";
  lista.push_back(Nova("ID6", "12345678909"));   // contract 11, stored worker
  std::vector<TnMoxImportacaoESocialAdmissao*> ponteiros;
  for (auto& a : lista) ponteiros.push_back(a.get());
  std::vector<bool> resultados;
  {
    staffdesk::TnMoxLoteAdmissoes lote(ponteiros);
    for (auto* a : ponteiros) resultados.push_back(a->PersistirDados());
    lote.Concluir();
  }
  EXPECT_EQ(resultados, (std::vector<bool>{true, false, false, false, true, true}));
  EXPECT_EQ(lista[2]->MensagemErro,
            "Não foi possível importar o XML: ID3.xml Evento: S-2200 O valor para raça/cor não foi encontrado!");
  EXPECT_EQ(lista[3]->MensagemErro,
            "Não foi possível importar o XML: ID1.xml Evento: S-2200 O registro já foi importado anteriormente.");
  EXPECT_EQ(lista[1]->MensagemErro.rfind("Não foi possível importar o XML: ID2.xml Evento: S-2200 ", 0), 0u);
  auto c = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CPFFUNC, NOMEFUNC FROM FUNCCONTRATOPRE ORDER BY CODIGOFUNCCONTR");
  std::string contratos;
  for (c->First(); !c->Eof(); c->Next())
    contratos += c->Fields(0)->AsString() + ":" + c->Fields(1)->AsString() + ":" + c->Fields(2)->AsString() + " ";
  EXPECT_EQ(contratos, "9:52998224725:Carla Nova 10:52998224725:Carla Nova 11:12345678909:Nome Guardado ");
  // Three dependants per contract, numbered from 1 in each.
  EXPECT_EQ(Texto("SELECT COUNT(*) || '/' || MIN(SEQDEPENDENTE) || '/' || MAX(SEQDEPENDENTE) || '/' || "
                  "COUNT(DISTINCT CODIGOFUNCCONTR) FROM DEPENDENTERASCUNHO"),
            "9/1/3/3");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ADMISSAODADOSOBRIG WHERE CODIGOFUNCCONTR IN (9, 10, 11)"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ADMISSAODADOSNAOOBRIG WHERE CODIGOFUNCCONTR IN (9, 10, 11)"), 3);
  EXPECT_EQ(Texto("SELECT COUNT(*) || '/' || MIN(IDESOCIAL) || '/' || MAX(IDESOCIAL) FROM ADMISSAODADOSXML"),
            "3/ID1/ID6");
  auto p = pl::ExecutarSQL("SELECT CPF, NOME, MATRICULAESOCIAL, RECIBO FROM ESOCIALPORTABILIDADE ORDER BY CPF");
  std::string portabilidade;
  for (p->First(); !p->Eof(); p->Next())
    portabilidade += p->Fields(0)->AsString() + ":" + p->Fields(1)->AsString() + ":" + p->Fields(2)->AsString() +
                     ":" + p->Fields(3)->AsString() + " ";
  EXPECT_EQ(portabilidade, "123.456.789-09:Nome Guardado:11:1.2.3 529.982.247-25:Carla Nova:10:5.5.5 ");
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacao().GetValues().size(), 3u);
}

// A batch left without Concluir (the screen failing half-way) keeps nothing.
TEST_P(AdmissaoImpXML, LoteSemConcluirNaoDeixaLinhas) {
  auto a = Nova();
  {
    staffdesk::TnMoxLoteAdmissoes lote({a.get()});
    ASSERT_TRUE(a->PersistirDados()) << a->MensagemErro;
  }
  EXPECT_EQ(Linhas(), 0);
  // The same admission afterwards, on its own, is written in full.
  ASSERT_TRUE(a->PersistirDados()) << a->MensagemErro;
  EXPECT_EQ(Linhas(), 1 + 3 + 1 + 1 + 1 + 1);
}

// The job of the contract and the digital work card, by case.
TEST_P(AdmissaoImpXML, CargoECarteiraDigital) {
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (12, 'Importação', '000000')");
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (13, 'Soldador', '724315')");
  staffdesk::TnMoxSingletonCargos::Release();
  struct Caso {
    int cargo;
    const char* cbo;
    int ordinal;
    const char* ctps;
    int cargoGravado, carteira;
  };
  const Caso casos[] = {
      {0, "", 7, "123", 0, 1},         // no job, no CBO; S-1.0 on: digital card
      {0, "724315", 6, "", 13, 1},     // job by CBO; 2.5 NT without work card: digital
      {0, "999999", 6, "123", 12, 0},  // unknown CBO: the import job; 2.5 NT with a work card
      {20, "724315", 5, "", 20, 0},    // the job chosen on the screen wins
  };
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(i);
    auto a = Nova(("IDC" + std::to_string(++i)).c_str());
    a->CodigoCargo = c.cargo;
    a->CBOCargo = c.cbo;
    a->NomeCargo = "Outro";
    a->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(c.ordinal);
    a->CTPSNumero = c.ctps;
    ASSERT_TRUE(a->PersistirDados()) << a->MensagemErro;
    const std::string contr = std::to_string(a->CodigoFuncContr());
    EXPECT_EQ(Inteiro("SELECT CODIGOCARGO FROM FUNCCONTRATOPRE WHERE CODIGOFUNCCONTR = " + contr), c.cargoGravado);
    EXPECT_EQ(Inteiro("SELECT UTILIZACARTEIRADIGITAL FROM ADMISSAODADOSOBRIG WHERE CODIGOFUNCCONTR = " + contr),
              c.carteira);
  }
  staffdesk::TnMoxSingletonCargos::Release();
}

INSTANTIATE_TEST_SUITE_P(Firebird, AdmissaoImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AdmissaoImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
