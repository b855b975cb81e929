// Itaú salary credit file against a golden file written from the layout
// tables; batches by payment-type and operation code, versions and purpose
// codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportItau.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

// The calculation type of the period without a database.
class ItauSemBanco : public TmoxOExportItau {
 public:
  int PegarCodigoTipoCalc(int, int) const override {
    ++Leituras;
    return TipoCalc;
  }
  int TipoCalc = 0;
  mutable int Leituras = 0;
};

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 341;
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->Logradouro = "RUA DAS FLORES";
  d->NumEnderEstab = "100";
  d->ComplEnderEstab = "SALA 2";
  d->NomeMunic = "SÃO PAULO";
  d->CepEnderEstab = "01310-000";
  d->SiglaEstado = "SP";
  d->TotalLinhas = 2;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor,
                  const std::string& origem, int tipoExportacao = 1, int tipoCalc = 1) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = 341;
  r.NumeroAgencia = 1234;
  r.NumeroConta = "11111";
  r.DigitoConta = "2";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.Origem = origem;
  r.TipoExportacao = static_cast<std::uint8_t>(tipoExportacao);
  r.CodigoTipoCalc = tipoCalc;
  d.TotalLinhas = d.TotalRegE() + 2;
  d.ValorTotal += valor;
  return r;
}

// Checking account, savings account (vacation), an alimony beneficiary's
// account in another bank (by TED: DOC closed in 2024) and a termination:
// the payment-type/operation pairs (30,01), (20,05), (30,41), (30,01).
std::unique_ptr<TArqSal> DadosGolden() {
  auto d = Dados();
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125, "C");
  a.Nome = "JOSÉ DA SILVA";
  TRegE& b = Favorecido(*d, "F000456", 2, 2000.125, "F", 2, 0);
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = "22222";
  b.DigitoConta = "";
  b.CpfFunc = 98765432100;
  TRegE& c = Favorecido(*d, "P000123", 3, 500.00, "X");
  c.CodigoBenef = 1;
  c.CodigoBanco = 1;
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  c.CpfFunc = 11122233344;
  TRegE& e = Favorecido(*d, "F000789", 1, 300.10, "R", 3, 0);
  e.Nome = "PEDRO ALVES";
  e.NumeroConta = "44444";
  e.DigitoConta = "4";
  e.CpfFunc = 55566677788;
  return d;
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

// Fields by position of each record type of the golden file.
const CampoEsperado kCampos[] = {
    {0, 1, 14, "34100000      "},
    {0, 15, 32, "060212345678000195"},
    {0, 53, 72, "01234 000000098765 0"},
    {0, 103, 113, "BANCO ITAU "},
    {0, 143, 171, "10403202610203000000000000000"},
    {1, 1, 17, "34100011C3001031 "},
    {1, 33, 36, "    "},
    {1, 103, 104, "  "},
    {1, 143, 145, "   "},
    {1, 173, 177, "00000"},
    {1, 213, 222, "00000000  "},
    {2, 1, 20, "3410001300001A000000"},
    {2, 21, 43, "34101234 000000011111 2"},
    {2, 44, 73, "JOSE DA SILVA                 "},
    {2, 74, 104, "FM05030000000000012305032026REA"},
    {2, 120, 134, "000000000100012"},
    {2, 178, 181, "HP01"},
    {2, 204, 230, "0001234567890921          0"},
    {3, 9, 13, "00002"},
    {3, 178, 181, "HP07"},
    {4, 18, 41, "000004000000000000130022"},
    {5, 10, 13, "2005"},
    {6, 43, 43, " "},
    {6, 74, 93, "FO050300000000000456"},
    {6, 178, 181, "HP02"},
    {6, 218, 224, "       "},
    // Alimony: with the salaries (Itaú's HP10 is a salaries' entry), the
    // central bank's TED purpose 00101 and no employee status (it once went
    // in the suppliers' service, 20/01).
    {8, 10, 13, "3041"},
    {9, 21, 23, "001"},
    {9, 74, 93, "PM050300010000000123"},
    {9, 218, 224, "  00101"},
    {11, 1, 29, "34199999         000003000012"},
};

class LeiautesItau : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/itau.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  std::string Gravar(const TArqSal& d, bool holerit = false, int tipoCalc = 0) {
    e_ = std::make_unique<ItauSemBanco>();
    e_->PastaArq = pasta_;
    e_->CodigoEmpresa = 12;
    e_->CodigoEstab = 1;
    e_->GerarHolerit = holerit;
    e_->TipoCalc = tipoCalc;
    return e_->GravarArquivo(d);
  }
  std::vector<std::string> GravarLinhas(const TArqSal& d, bool holerit = false, int tipoCalc = 0) {
    const std::string nome = Gravar(d, holerit, tipoCalc);
    std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }

  std::string pasta_;
  std::unique_ptr<ItauSemBanco> e_;
};

TEST_F(LeiautesItau, IgualAoGoldenCampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Gravar(*d);
  EXPECT_EQ(nome, pasta_ + "/ITAU0403.txt");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/Itau.golden"));
  ASSERT_EQ(bytes.size() % 242, 0u);
  const std::vector<std::string> l = Linhas(bytes);
  // header, [H A A T] (30,01), [H A T] (20,05), [H A T] (30,41), trailer
  ASSERT_EQ(l.size(), 12u);
  for (const CampoEsperado& c : kCampos)
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  // The trailer's count is the number of lines.
  EXPECT_EQ(Campo(l[11], 24, 29), "000012");
  EXPECT_EQ(e_->Leituras, 0);  // no purpose code asked for
  const std::string texto = e_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesItau, CadaFavorecidoNoLoteDoSeuTipoEOperacao) {
  // Same payment type "20", operation codes alternating 05, 01, 05, 01:
  // two batches, each with its own payees, sequences restarting.
  auto d = Dados();
  for (int tipo : {2, 1, 2, 1}) {
    TRegE& r = Favorecido(*d, "P00000" + std::to_string(d->TotalRegE() + 1), tipo, 10, "X");
    r.CodigoBenef = 1;
  }
  const std::vector<std::string> l = GravarLinhas(*d);
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(Campo(l[1], 10, 13), "2005");
  EXPECT_EQ(Campo(l[2], 84, 93) + Campo(l[3], 84, 93), "00000000010000000003");
  EXPECT_EQ(Campo(l[3], 9, 13), "00002");
  // A beneficiary's checking account: the salaries' service, as alimony is
  // one of the salaries' entries in Itaú's layout.
  EXPECT_EQ(Campo(l[5], 4, 7) + Campo(l[5], 10, 13), "00023001");
  EXPECT_EQ(Campo(l[6], 4, 13), "0002300001");
  EXPECT_EQ(Campo(l[6], 84, 93) + Campo(l[7], 84, 93), "00000000020000000004");
  EXPECT_EQ(Campo(l[8], 18, 41), "000004000000000000002000");
  EXPECT_EQ(Campo(l[9], 18, 29), "000002000010");
}

TEST_F(LeiautesItau, TedRecebeCamaraEValidador) {
  auto d = Dados();
  d->ValorTransfEletronica = 100;
  Favorecido(*d, "F000001", 3, 150, "C");
  // Below the threshold a DOC, while DOC existed (up to 29/02/2024).
  Favorecido(*d, "F000002", 3, 50, "C").DataPgto = pl::EncodeDate(2024, 2, 29);
  const std::vector<std::string> l = GravarLinhas(*d);
  ASSERT_EQ(l.size(), 8u);
  // A salary to another bank is a salary: service 30, TED purpose 00004
  // ("Pagamento de Salários"), DOC purpose 06; zeros at 18-20 (Itaú's
  // segment A has no clearing-house code).
  EXPECT_EQ(Campo(l[1], 10, 13), "3041");
  EXPECT_EQ(Campo(l[2], 18, 20), "000");
  EXPECT_EQ(Campo(l[2], 218, 224), "  00004");
  EXPECT_EQ(Campo(l[4], 10, 13), "3003");
  EXPECT_EQ(Campo(l[5], 18, 20), "000");
  EXPECT_EQ(Campo(l[5], 218, 224), "06     ");

  // The same amount below the threshold paid from 01/03/2024 on (DOC
  // closed): a TED in the salary service, in the batch of the first.
  auto d2 = Dados();
  d2->ValorTransfEletronica = 100;
  Favorecido(*d2, "F000002", 3, 50, "C").DataPgto = pl::EncodeDate(2024, 3, 1);
  const std::vector<std::string> l2 = GravarLinhas(*d2);
  ASSERT_EQ(l2.size(), 5u);
  EXPECT_EQ(Campo(l2[1], 10, 13), "3041");
  EXPECT_EQ(Campo(l2[2], 18, 20), "000");
  EXPECT_EQ(Campo(l2[2], 218, 224), "  00004");
}

TEST_F(LeiautesItau, VersoesEEndereco) {
  struct Caso {
    const char* razao;
    bool holerit;
    const char* versaoArquivo;
    const char* versaoLote;
    bool endereco;
  } casos[] = {
      {"", false, "060", "031", false},   {"", true, "080", "040", true},
      {"081", false, "081", "040", true}, {"0810", false, "060", "040", false},
      {"0810", true, "080", "040", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.razao) + (c.holerit ? " com holerite" : ""));
    auto d = Dados();
    d->Razao = c.razao;
    // Terminations and beneficiaries get no payslip records.
    Favorecido(*d, "F000001", 1, 10, "R", 3, 0);
    Favorecido(*d, "P000002", 2, 10, "X").CodigoBenef = 1;  // savings: a batch of its own
    const std::vector<std::string> l = GravarLinhas(*d, c.holerit, 1);
    ASSERT_EQ(l.size(), 8u);  // two batches of a segment A each: no D, E or F
    EXPECT_EQ(Campo(l[0], 15, 17), c.versaoArquivo);
    EXPECT_EQ(Campo(l[1], 14, 16), c.versaoLote);
    EXPECT_EQ(Campo(l[1], 143, 222),
              c.endereco
                  ? pl::Utf8ToCp1252("RUA DAS FLORES                00100SALA 2         SAO PAULO           "
                                     "01310000SP")
                  : std::string(30, ' ') + "00000" + std::string(35, ' ') + "00000000  ");
    EXPECT_EQ(Campo(l[3], 18, 23), "000003");
    EXPECT_EQ(Campo(l[7], 24, 29), "000008");
  }
}

TEST_F(LeiautesItau, FinalidadesDoLoteEDoFavorecido) {
  struct Lote {
    int tipoCalc;
    const char* gerarValor;
    const char* codigo;
  } lotes[] = {{0, "2", "07"}, {0, "1", "  "}, {1, "", "01"},  {7, "", "03"},  {8, "", "02"}, {9, "", "03"},
               {10, "", "05"}, {15, "", "10"}, {20, "", "04"}, {21, "", "04"}, {12, "", "  "}};
  for (const Lote& c : lotes)
    EXPECT_EQ(TmoxOExportItau::FinalidadeLote(c.tipoCalc, c.gerarValor), c.codigo) << c.tipoCalc;

  struct Favorecido_ {
    const char* tipo;
    int categ, exportacao, tipoCalc;
    bool pensao;
    const char* codigo;
  } favorecidos[] = {
      {"F", 901, 1, 1, false, "HP11"},  {"F", 101, 1, 1, false, "HP01"},  {"P", 101, 1, 1, true, "HP10"},
      {"P", 101, 1, 1, false, "HP01"},  {"F", 101, 1, 8, false, "HP06"},  {"F", 101, 1, 12, false, "HP06"},
      {"F", 101, 1, 20, false, "HP03"}, {"F", 101, 1, 21, false, "HP03"}, {"F", 101, 1, 7, false, "    "},
      {"F", 101, 2, 0, false, "HP02"},  {"F", 101, 3, 0, false, "HP07"},  {"T", 0, 4, 0, false, "    "},
  };
  for (const Favorecido_& c : favorecidos) {
    TmoxOExportItau e;
    e.PensaoJud = c.pensao ? nepFuncEPensao : nepSemPensao;
    TRegE r;
    r.Tipo = c.tipo;
    r.CategeSocial = static_cast<std::int16_t>(c.categ);
    r.TipoExportacao = static_cast<std::uint8_t>(c.exportacao);
    r.CodigoTipoCalc = c.tipoCalc;
    EXPECT_EQ(e.FinalidadeFavorecido(r), c.codigo) << c.tipo << c.exportacao << " " << c.tipoCalc;
  }
  EXPECT_EQ(TmoxOExportItau::PegarFinalidade(20, "C"), "HP03");
  EXPECT_EQ(TmoxOExportItau::PegarFinalidade(1, "C"), "HP01");
  EXPECT_EQ(TmoxOExportItau::PegarFinalidade(1, "F"), "HP02");
  EXPECT_EQ(TmoxOExportItau::PegarFinalidade(1, "R"), "    ");
}

TEST_F(LeiautesItau, FinalidadeNoArquivoPorRazao) {
  struct Caso {
    const char* razao;
    const char* instrucao;
    int identif;
    const char* lote;
    const char* detalhe;
    const char* camposInstrucao;
  } casos[] = {
      {"", "", 0, "  ", "HP06", "    "},      // no purpose code read: two blanks
      {"", "", 1, "02", "HP06", "    "},      // the service identification asks for it
      {"0810", "", 0, "02", "    ", "    "},  // 0810 without payslips: blanks
      {"0810", "1707", 0, "02", "HP06", "1707"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.razao) + "/" + c.instrucao + "/" + std::to_string(c.identif));
    auto d = Dados();
    d->Razao = c.razao;
    d->CodigoInstrucao = c.instrucao;
    d->IdentifServico = c.identif;
    Favorecido(*d, "F000001", 1, 10, "C", 1, 8);
    const std::vector<std::string> l = GravarLinhas(*d, false, 8);
    EXPECT_EQ(Campo(l[1], 103, 104), c.lote);
    EXPECT_EQ(Campo(l[1], 33, 36), c.camposInstrucao);
    EXPECT_EQ(Campo(l[2], 178, 181), c.detalhe);
  }
}

TEST_F(LeiautesItau, SemFavorecidoNaoGravaArquivoNemMensagem) {
  auto d = Dados();
  EXPECT_EQ(Gravar(*d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
}

TEST_F(LeiautesItau, ArquivoDoMesmoDiaNaoESubstituidoEmSilencio) {
  // The name does not identify the company: an earlier file of the day stays
  // unless the user agrees (an unattended run does not).
  const std::string anterior = pasta_ + "/ITAU0403.txt";
  pl::GravarConteudoEmArquivo(anterior, "remessa de outra empresa");
  auto d = DadosGolden();
  try {
    Gravar(*d);
    ADD_FAILURE() << "substituído";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("não foi substituído"), std::string::npos) << e.what();
  }
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa de outra empresa");
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

TEST_F(LeiautesItau, ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados();
  Favorecido(*d, "F000001", 1, 10, "C");
  Favorecido(*d, "F000002", 1, 1e13, "C");
  try {
    Gravar(*d);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Segmento A, posições 120 a 134 (ValorEvento), favorecido F000002"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(LeiautesItau, Registro) {
  EXPECT_NE(dynamic_cast<TmoxOExportItau*>(CriarExportadorSalario(341, 1).get()), nullptr);
}

}  // namespace
