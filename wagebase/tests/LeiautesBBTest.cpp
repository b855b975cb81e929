// Banco do Brasil CNAB-240 and 200-position salary credit files, against
// golden files written from the layout tables, and how they drive the
// payslip writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesBBCampos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/nmoxOExportBB.h"
#include "wagebase/banklayouts/nmoxOExportBB200.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 1;
  d->NumeroContrato = "123456789";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->NumeroSeqHolerit = 3;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->ValorTarifa = 1.50;
  d->TotalLinhas = 2;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor, int banco = 1) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = banco;
  r.NumeroAgencia = 1234;
  r.DigitoAgencia = "1";
  r.NumeroConta = "11111";
  r.DigitoConta = "2";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.TipoServico = r.Tipo == "T" ? 20 : 30;
  r.Origem = r.Tipo == "F" ? "C" : "X";
  r.CEP = "90020000";
  r.SiglaEstado = "RS";
  d.TotalLinhas = d.TotalRegE() + 2;
  return r;
}

// The fixture of the golden files: two employees with checking accounts (one
// paid from a calculation with an accented name, one from vacation, amounts
// with a third decimal) and a beneficiary with a savings account in bank 237.
std::unique_ptr<TArqSal> DadosGolden() {
  auto d = Dados();
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  a.CodigoPerCalculo = 77;
  a.Logradouro = "RUA";
  a.Endereco = "DAS PALMEIRAS";
  a.NumeroEnder = "25";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "PORTO ALEGRE";
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  b.Origem = "F";
  b.DataInicialFerias = pl::EncodeDate(2026, 3, 1);
  b.Nome = "MARIA OLIVEIRA";
  b.DigitoAgencia = "";
  b.NumeroConta = "22222";
  b.DigitoConta = "";
  b.CpfFunc = 98765432100;
  b.Logradouro = "AV";
  b.Endereco = "BRASIL";
  b.NumeroEnder = "S/N";
  b.NomeMunic = "CANOAS";
  b.CEP = "92000000";
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00, 237);
  c.CodigoBenef = 1;
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.DigitoAgencia = "X";
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  c.CpfFunc = 11122233344;
  c.Logradouro = "RUA";
  c.Endereco = "XV DE NOVEMBRO";
  c.NumeroEnder = "1234";
  c.Bairro = "CENTRO";
  c.NomeMunic = "CURITIBA";
  c.CEP = "80020000";
  c.SiglaEstado = "PR";
  return d;
}

// The golden payees and two of other banks paid by account type 3: a DOC
// below the electronic-transfer threshold (paid on 29/02/2024, the last day
// of DOC) and a TED at it or above.
std::unique_ptr<TArqSal> DadosGoldenDocTed() {
  auto d = DadosGolden();
  d->ValorTransfEletronica = 1000;
  TRegE& doc = Favorecido(*d, "F000789", 3, 300.00, 237);
  doc.Nome = "PEDRO ALVES";
  doc.NumeroAgencia = 3456;
  doc.DigitoAgencia = "7";
  doc.NumeroConta = "77001";
  doc.DigitoConta = "9";
  doc.CpfFunc = 22233344455;
  doc.DataPgto = pl::EncodeDate(2024, 2, 29);
  doc.Logradouro = "RUA";
  doc.Endereco = "A";
  doc.NumeroEnder = "10";
  doc.Bairro = "VILA";
  doc.NomeMunic = "OSASCO";
  doc.CEP = "06000000";
  doc.SiglaEstado = "SP";
  TRegE& ted = Favorecido(*d, "F000790", 3, 1500.50, 341);
  ted.Nome = "LUCIA LIMA";
  ted.NumeroAgencia = 4567;
  ted.DigitoAgencia = "";
  ted.NumeroConta = "88002";
  ted.DigitoConta = "8";
  ted.CpfFunc = 33344455566;
  ted.Logradouro = "AV";
  ted.Endereco = "B";
  ted.NumeroEnder = "200";
  ted.Bairro = "CENTRO";
  ted.NomeMunic = "PORTO ALEGRE";
  return d;
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

void ConferirCampos(const std::vector<std::string>& linhas, const CampoEsperado* campos, std::size_t total) {
  for (std::size_t k = 0; k < total; ++k) {
    const CampoEsperado& c = campos[k];
    ASSERT_LT(static_cast<std::size_t>(c.Linha), linhas.size());
    EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  }
}

std::string Golden(const char* nome) {
  return pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + nome);
}

// A payslip writer that records what the layout gives it.
struct Chamada {
  TnOrigem origem;
  int contrato, periodo;
  pl::TDateTime inicioFerias;
};
struct Registro {
  std::string path;
  int agencia = 0, sequencia = 0, salarioProf = 0, detPlano = 0;
  std::string conta, contrato, tipoEvento;
  pl::TDateTime inicio = 0, fim = 0;
  std::vector<Chamada> chamadas;
  int finalizados = 0;
};

class HoleriteGravador : public TmoxOExportBBHolerit {
 public:
  HoleriteGravador(std::string path, Registro& reg) : TmoxOExportBBHolerit(std::move(path)), reg_(reg) {
    reg_.path = Path();
  }
  void Executar() override {
    reg_.agencia = NumeroAgencia;
    reg_.conta = NumeroConta;
    reg_.contrato = NumeroContrato;
    reg_.sequencia = SequenciaArquivo;
    reg_.salarioProf = SalarioProf;
    reg_.detPlano = DetPlanoSaude;
    reg_.tipoEvento = TipoEvento;
    reg_.inicio = DataInicial;
    reg_.fim = DataFinal;
    reg_.chamadas.push_back({Origem, CodigoFuncContr, CodigoPerCalculo, DataInicialFerias});
  }
  void Finalizar() override { ++reg_.finalizados; }

 private:
  Registro& reg_;
};

template <class Base>
class ComGravador : public Base {
 public:
  Registro reg;
  bool criado = false;

 protected:
  std::unique_ptr<TmoxOExportBBHolerit> NovoHolerite(const std::string& path) override {
    criado = true;
    return std::make_unique<HoleriteGravador>(path, reg);
  }
};

class LeiautesBB : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/leiautebb.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  template <class T>
  void Configurar(T& e) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 1;
  }
  std::string BB(const TArqSal& d, const std::string& razao = "", pl::TnAviso** aviso = nullptr) {
    bb_ = std::make_unique<ComGravador<TmoxOExportBB>>();
    Configurar(*bb_);
    bb_->RazaoEstab = razao;
    if (aviso) *aviso = &bb_->GetGerenteAviso();
    return bb_->GravarArquivo(d);
  }
  std::string BB200(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    bb200_ = std::make_unique<ComGravador<TmoxOExportBB200>>();
    Configurar(*bb200_);
    if (aviso) *aviso = &bb200_->GetGerenteAviso();
    return bb200_->GravarArquivo(d);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }

  std::string pasta_;
  std::unique_ptr<ComGravador<TmoxOExportBB>> bb_;
  std::unique_ptr<ComGravador<TmoxOExportBB200>> bb200_;
};

// ---------------------------------------------------------------- CNAB-240

TEST_F(LeiautesBB, Cnab240IgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = BB(*d, "", &aviso);
  EXPECT_EQ(nome, pasta_ + "/BB0012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("BB240.golden"));
  ASSERT_EQ(bytes.size(), 12u * 242u);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> linhas = Linhas(bytes);
  ConferirCampos(linhas, kCamposBB240, std::size(kCamposBB240));
  // The batch total is the sum of the cents written (100012 + 200012), not
  // the cents of the summed amounts (300025).
  EXPECT_EQ(Campo(linhas[6], 18, 41), "000006000000000000300024");
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesBB, Cnab240DocETedNasPosicoesDaFebraban) {
  // Batches 3 (DOC) and 4 (TED) after the golden ones; the purposes where
  // FEBRABAN fields 25.3A and 26.3A put them: DOC 218-219, TED 220-224.
  auto d = DadosGoldenDocTed();
  const std::string bytes = pl::LerArquivo(BB(*d));
  EXPECT_EQ(bytes, Golden("BB240_DocTed.golden"));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 20u);
  struct Caso {
    std::size_t linha;
    int de, ate;
    const char* texto;
  } casos[] = {
      {11, 4, 13, "00031C3003"},       {12, 18, 23, "700237"},         {12, 24, 43, "0345670000000770019 "},
      {12, 120, 134, "000000000030000"}, {12, 178, 217, "                                        "},
      {12, 218, 219, "06"},             {12, 220, 224, "     "},        {12, 225, 230, "     0"},
      {14, 18, 41, "000004000000000000030000"}, {15, 4, 13, "00041C3041"}, {16, 18, 23, "018341"},
      {16, 24, 43, "04567 0000000880028 "}, {16, 120, 134, "000000000150050"}, {16, 218, 219, "  "},
      {16, 220, 224, "00004"},          {16, 225, 230, "     0"},       {18, 18, 41, "000004000000000000150050"},
      {19, 18, 29, "000004000020"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Campo(l[c.linha], c.de, c.ate), c.texto) << c.linha << " " << c.de;
}

TEST_F(LeiautesBB, Cnab240Variante084ZerosESemCsp) {
  auto d = DadosGolden();
  const std::string bytes = pl::LerArquivo(BB(*d, "084"));
  EXPECT_EQ(bytes, Golden("BB240_084.golden"));
  EXPECT_EQ(bytes.find("CSP"), std::string::npos);
  const std::vector<std::string> l = Linhas(bytes);
  EXPECT_EQ(Campo(l[0], 71, 72), "00");
  EXPECT_EQ(Campo(l[0], 223, 240), "   000000000000000");
  for (int k : {1, 2, 6}) EXPECT_EQ(Campo(l[static_cast<std::size_t>(k)], 231, 240), "0000000000") << k;
  EXPECT_EQ(Campo(l[3], 226, 240), "0000000        ");
  // Any other reason, "84" included, gives the blanks and "CSP".
  for (const char* razao : {"84", "0840", " 084"}) {
    const std::vector<std::string> o = Linhas(pl::LerArquivo(BB(*d, razao)));
    EXPECT_EQ(Campo(o[0], 223, 240), "CSP000            ") << razao;
  }
}

TEST_F(LeiautesBB, Cnab240IdentificacaoDoServico) {
  struct Caso {
    int identif;
    const char* razao;
    const char* esperado;
  } casos[] = {{12, "", "12"}, {12, "084", "12"}, {0, "", "  "}, {0, "084", "00"}, {5, "", "05"}};
  for (const Caso& c : casos) {
    auto d = Dados();
    Favorecido(*d, "F000001", 1, 10);  // a file is written only with a payee
    d->IdentifServico = c.identif;
    EXPECT_EQ(Campo(Linhas(pl::LerArquivo(BB(*d, c.razao)))[0], 229, 230), c.esperado)
        << c.identif << " " << c.razao;
  }
}

TEST_F(LeiautesBB, Cnab240SemFavorecidoNaoGravaArquivoNemMensagem) {
  // A remittance without a payee would reach the bank as a header and a
  // trailer only; no file is written (the screen says there is none).
  auto d = Dados();
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(BB(*d, "", &aviso), "");
  EXPECT_EQ(ArquivosNaPasta(), 0);
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesBB, Cnab240CadaFavorecidoNoLoteDoSeuCodigoEServico) {
  // Not ordered by code (as with Ordenar "21"): types 1, 2, 1, a third party
  // of type 1 (service 20) and an account of type 0. Each payee goes to the
  // batch of its operation code and service type; every batch is closed.
  auto d = Dados();
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 2, 20);
  Favorecido(*d, "F000003", 1, 30);
  Favorecido(*d, "T000004", 1, 40);
  Favorecido(*d, "F000005", 0, 50);
  Favorecido(*d, "F000006", 1, 60);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(BB(*d)));
  // header, [H A B A B A B T] "01"/30, [H A B T] "05"/30, [H A B T] "01"/20, [H A B T] "00"/30, trailer
  ASSERT_EQ(l.size(), 22u);
  EXPECT_EQ(Campo(l[1], 4, 13), "00011C3001");
  EXPECT_EQ(Campo(l[2], 74, 80) + Campo(l[4], 74, 80) + Campo(l[6], 74, 80), "F000001F000003F000006");
  EXPECT_EQ(Campo(l[7], 9, 13), "00006");
  EXPECT_EQ(Campo(l[8], 8, 41), "5         000008000000000000010000");
  EXPECT_EQ(Campo(l[9], 4, 13), "00021C3005");
  EXPECT_EQ(Campo(l[10], 74, 80), "F000002");
  EXPECT_EQ(Campo(l[12], 8, 41), "5         000004000000000000002000");
  EXPECT_EQ(Campo(l[13], 4, 13), "00031C2001");
  EXPECT_EQ(Campo(l[14], 74, 80), "T000004");
  EXPECT_EQ(Campo(l[16], 4, 8), "00035");
  EXPECT_EQ(Campo(l[17], 4, 13), "00041C3000");
  EXPECT_EQ(Campo(l[18], 74, 80), "F000005");
  EXPECT_EQ(Campo(l[20], 4, 41), "00045         000004000000000000005000");
  // 4 batches; records: 6 payees + 2, 6 segments B, 2 x 4 batch records.
  EXPECT_EQ(Campo(l[21], 18, 29), "000004000022");
}

TEST_F(LeiautesBB, Cnab240ContaTipo3DocOuTedPeloLimiar) {
  struct Caso {
    double valor, limiar;
    const char* oper;
    const char* camara;
    const char* finalidades;  // 217-225: DOC purpose 218-219 (P005), TED purpose 220-224 (P011)
  } casos[] = {
      {1000, 1000, "41", "018", "   00004 "},
      {999.99, 1000, "03", "700", " 06      "},
      {5000, 0, "03", "700", " 06      "},
  };
  for (const Caso& c : casos) {
    auto d = Dados();
    d->ValorTransfEletronica = c.limiar;
    // The threshold decides only while DOC existed (up to 29/02/2024).
    Favorecido(*d, "F000001", 3, c.valor).DataPgto = pl::EncodeDate(2024, 2, 29);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(BB(*d)));
    EXPECT_EQ(Campo(l[1], 12, 13), c.oper) << c.valor;
    EXPECT_EQ(Campo(l[2], 18, 20), c.camara) << c.valor;
    EXPECT_EQ(Campo(l[2], 217, 225), c.finalidades) << c.valor;
  }
}

TEST_F(LeiautesBB, ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  for (bool cnab : {true, false}) {
    SCOPED_TRACE(cnab ? "240" : "200");
    auto d = DadosGolden();
    d->NumContrHolerit = "777";
    d->GetRegE(1).NumeroAgencia = 123456;
    pl::TnAviso* aviso = nullptr;
    try {
      if (cnab) {
        bb_ = std::make_unique<ComGravador<TmoxOExportBB>>();
        Configurar(*bb_);
        bb_->GerarHolerit = true;
        aviso = &bb_->GetGerenteAviso();
        bb_->GravarArquivo(*d);
      } else {
        bb200_ = std::make_unique<ComGravador<TmoxOExportBB200>>();
        Configurar(*bb200_);
        bb200_->GerarHolerit = true;
        aviso = &bb200_->GetGerenteAviso();
        bb200_->GravarArquivo(*d);
      }
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      EXPECT_NE(
          std::string(e.what()).find("(NumeroAgencia), favorecido F000456: o valor \"123456\" não cabe em"),
          std::string::npos)
          << e.what();
    }
    EXPECT_EQ(ArquivosNaPasta(), 0);
    EXPECT_TRUE(aviso->IsEmpty());
    EXPECT_EQ((cnab ? bb_->reg : bb200_->reg).finalizados, 0);
  }
}

// ---------------------------------------------------------------- payslips

TEST_F(LeiautesBB, HoleriteSoComConvenioESoParaCalculoEFerias) {
  for (bool cnab : {true, false}) {
    SCOPED_TRACE(cnab ? "240" : "200");
    auto d = DadosGolden();
    Favorecido(*d, "F000789", 1, 300).Origem = "R";  // termination: credit, no payslip
    for (const char* convenio : {"", "   ", "4455"}) {
      d->NumContrHolerit = convenio;
      ComGravador<TmoxOExportBB> a;
      ComGravador<TmoxOExportBB200> b;
      TmoxOExportBase& e = cnab ? static_cast<TmoxOExportBase&>(a) : static_cast<TmoxOExportBase&>(b);
      Configurar(e);
      e.GerarHolerit = true;
      e.SalarioProf = 2;
      e.TipoEvento = "4;7";
      e.DetPlanoSaude = 3;
      e.DataInicial = pl::EncodeDate(2026, 3, 1);
      e.DataFinal = pl::EncodeDate(2026, 3, 31);
      const std::string nome = cnab ? a.GravarArquivo(*d) : b.GravarArquivo(*d);
      const Registro& r = cnab ? a.reg : b.reg;
      const bool criado = cnab ? a.criado : b.criado;
      const bool comConvenio = std::string(convenio) == "4455";
      EXPECT_EQ(e.GerarHolerit, comConvenio) << convenio;
      EXPECT_EQ(criado, comConvenio) << convenio;
      const std::string texto = e.GetGerenteAviso().ParaTexto();
      if (!comConvenio) continue;
      EXPECT_EQ(r.path, pasta_ + (cnab ? "/BB_H0012.0001" : "/BB2_H0012.0001"));
      EXPECT_EQ(r.agencia, 1234);
      EXPECT_EQ(r.conta, "98765");
      EXPECT_EQ(r.contrato, "4455");
      EXPECT_EQ(r.sequencia, 3);
      EXPECT_EQ(r.salarioProf, 2);
      EXPECT_EQ(r.detPlano, 3);
      EXPECT_EQ(r.tipoEvento, "4;7");
      EXPECT_EQ(r.inicio, pl::EncodeDate(2026, 3, 1));
      EXPECT_EQ(r.fim, pl::EncodeDate(2026, 3, 31));
      ASSERT_EQ(r.chamadas.size(), 2u);  // not the beneficiary ("X") nor the termination ("R")
      EXPECT_EQ(r.chamadas[0].origem, ntOCalculo);
      EXPECT_EQ(r.chamadas[0].contrato, 123);
      EXPECT_EQ(r.chamadas[0].periodo, 77);
      EXPECT_EQ(r.chamadas[1].origem, ntOFerias);
      EXPECT_EQ(r.chamadas[1].contrato, 456);
      EXPECT_EQ(r.chamadas[1].inicioFerias, pl::EncodeDate(2026, 3, 1));
      EXPECT_EQ(r.finalizados, 1);
      EXPECT_LT(texto.find(nome), texto.find(r.path + "\n")) << texto;
    }
  }
}

// ---------------------------------------------------------------- 200 positions

TEST_F(LeiautesBB, Posicoes200IgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = BB200(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/BB20012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("BB200.golden"));
  ASSERT_EQ(bytes.size(), 5u * 202u);
  const std::vector<std::string> l = Linhas(bytes);
  ConferirCampos(l, kCamposBB200, std::size(kCamposBB200));
  EXPECT_EQ(Campo(l[0], 13, 17), "00150");                         // tariff 1.50
  EXPECT_EQ(Campo(l[2], 80, 80), "0");                             // empty account digit
  EXPECT_EQ(Campo(l[1], 60, 62) + Campo(l[3], 60, 62), "   237");  // bank 1: blanks
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesBB, Posicoes200SemFavorecidoAindaAvisa) {
  auto d = Dados();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = BB200(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "9" + std::string(193, ' ') + "000002");
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesBB, Posicoes200ContaDaEmpresaComoNumeroInteiro) {
  struct Caso {
    const char* conta;
    const char* esperado;  // 32-40, or "" when refused
  } casos[] = {
      {"98765", "000098765"},
      {"000098765", "000098765"},
      {"123456789", "123456789"},
      {"98765-1", ""},
      {"9876X", ""},
      {"   ", ""},
  };
  for (const Caso& c : casos) {
    for (const auto& arq : fs::directory_iterator(pasta_)) fs::remove(arq.path());
    auto d = Dados();
    d->CodigoConta = c.conta;
    Favorecido(*d, "F000001", 1, 10);
    pl::TnAviso* aviso = nullptr;
    if (*c.esperado) {
      EXPECT_EQ(Campo(Linhas(pl::LerArquivo(BB200(*d)))[0], 32, 40), c.esperado) << c.conta;
      continue;
    }
    try {
      BB200(*d, &aviso);
      ADD_FAILURE() << c.conta;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Leiaute Banco do Brasil 200 posições: a conta da empresa \"") + c.conta +
                    "\" não é um número inteiro. Arquivo não gerado.");
    }
    EXPECT_EQ(ArquivosNaPasta(), 0) << c.conta;
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

TEST_F(LeiautesBB, Posicoes200ServicoEDigitos) {
  struct Caso {
    int identif;
    const char* servico;
  } casos[] = {{12, "012"}, {1234, "123"}, {0, "000"}};
  for (const Caso& c : casos) {
    auto d = Dados();
    d->IdentifServico = c.identif;
    TRegE& r = Favorecido(*d, "F000001", 1, 10);
    r.DigitoAgencia = "";
    r.DigitoConta = "X";
    const std::string l = Linhas(pl::LerArquivo(BB200(*d)))[1];
    EXPECT_EQ(Campo(l, 142, 144), c.servico);
    EXPECT_EQ(Campo(l, 67, 67) + Campo(l, 80, 80), "0X");
    EXPECT_EQ(Campo(l, 195, 200), "000002");
  }
}

}  // namespace
