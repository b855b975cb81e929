// Itaú and Banco do Brasil payment spreadsheets, read back from the workbook.
#include <fstream>
#include "LeiautesCredito8Base.h"
#include "platform/files/tests/XlsxRead.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBrasilPlanilha.h"
#include "wagebase/banklayouts/nmoxOExportItauPlanilha.h"

namespace credito8 {
namespace {

using Linhas_ = std::map<int, std::vector<std::string>>;

class Planilhas : public LeiautesCredito8 {
 protected:
  template <class E>
  std::unique_ptr<E> Exportador() {
    auto e = std::make_unique<E>();
    e->PastaArq = pasta_;
    return e;
  }
  // The rows of the workbook's only sheet.
  static Linhas_ Ler(const std::string& nome) {
    const xlsx_read::Book b = xlsx_read::Read(nome);
    EXPECT_EQ(b.sheets.size(), 1u);
    return b.sheets.empty() ? Linhas_{} : b.sheets.front();
  }
  // Three payees given in descending order of CPF.
  static std::unique_ptr<TArqSal> TresFavorecidos() {
    auto d = Dados(341);
    TRegE& a = Favorecido(*d, "F000001", 1, 1500.5);
    a.Nome = "JOSÉ DA SILVA";
    a.CpfFunc = 98765432100;
    a.NumeroAgencia = 1234;
    a.DigitoAgencia = "X";
    a.NumeroConta = "56789";
    a.DigitoConta = "";
    TRegE& b = Favorecido(*d, "F000002", 1, 0.5);
    b.Nome = "ANA SOUZA";
    b.CpfFunc = 1234567809;  // ten digits
    b.NumeroAgencia = 1234;
    b.DigitoAgencia = "";
    b.NumeroConta = "11111";
    b.DigitoConta = "7";
    TRegE& c = Favorecido(*d, "P000003", 1, 1234567.891);
    c.Nome = std::string(80, 'N');
    c.CpfFunc = 11122233344;
    c.NumeroAgencia = 42;
    c.DigitoAgencia = "0";
    c.NumeroConta = "123456";
    c.DigitoConta = "12";
    return d;
  }
};

TEST_F(Planilhas, ItauLinhasOrdenadasPeloCpfSemCabecalho) {
  auto e = Exportador<TmoxOExportItauPlanilha>();
  e->GerarValor = "1";
  auto d = TresFavorecidos();
  d->GetRegE(0).CodigoTipoCalc = 21;
  const std::string nome = e->GravarPlanilha(*d);
  EXPECT_EQ(nome, pasta_ + "/ITAU0503.xlsx");
  const Linhas_ l = Ler(nome);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l.at(0),
            (std::vector<std::string>{"1234", "11111", "7", "ANA SOUZA", "01234567809", "0", "0,50"}));
  EXPECT_EQ(l.at(1), (std::vector<std::string>{"42", "123456", "12", std::string(70, 'N'), "11122233344", "0",
                                               "1234567,89"}));
  EXPECT_EQ(l.at(2),
            (std::vector<std::string>{"1234", "56789", "", "JOSÉ DA SILVA", "98765432100", "6", "1500,50"}));
  const std::string avisos = e->GetGerenteAviso().ParaTexto();
  EXPECT_NE(avisos.find("Arquivo gerado com sucesso!"), std::string::npos) << avisos;
  EXPECT_NE(avisos.find(nome), std::string::npos) << avisos;
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

TEST_F(Planilhas, ItauFinalidadeDoPagamento) {
  struct Caso {
    int pensaoJud;
    bool ehPensao;
    const char* gerarValor;
    int tipoCalc, categoria, esperado;
  } casos[] = {
      {1, true, "14", 1, 101, 12},  {0, true, "1", 1, 101, 1},    {1, false, "14", 1, 101, 13},
      {0, false, "1", 21, 101, 6},  {0, false, "1", 20, 101, 6},  {0, false, "1", 1, 901, 7},
      {0, false, "1", 8, 101, 9},   {0, false, "1", 10, 101, 8},  {0, false, "1", 12, 101, 8},
      {0, false, "1", 5, 101, 0},   {0, false, "13", 1, 101, 10}, {0, false, "2", 1, 101, 2},
      {0, false, "23", 8, 101, 10}, {2, true, "2", 1, 101, 12},
  };
  for (const Caso& c : casos) {
    auto e = Exportador<TmoxOExportItauPlanilha>();
    e->PensaoJud = static_cast<TnExpPensaoSalario>(c.pensaoJud);
    e->GerarValor = c.gerarValor;
    auto d = Dados(341);
    TRegE& r = Favorecido(*d, "F000001", 1, 10);
    r.VlrEventoEhPensao = c.ehPensao;
    r.CodigoTipoCalc = c.tipoCalc;
    r.CategeSocial = static_cast<std::int16_t>(c.categoria);
    EXPECT_EQ(e->BuscarFinalidadePagamento(*d, 0), c.esperado)
        << c.pensaoJud << " " << c.ehPensao << " " << c.gerarValor << " " << c.tipoCalc;
  }
}

TEST_F(Planilhas, BrasilCabecalhoEContasComDigito) {
  pl::SetDataHoraFixa(pl::EncodeDateTime(2027, 1, 5, 8, 0, 0));
  auto e = Exportador<TmoxOExportBrasilPlanilha>();
  auto d = TresFavorecidos();
  const std::string nome = e->GravarPlanilha(*d);
  EXPECT_EQ(nome, pasta_ + "/BRASIL0501.xlsx");
  const Linhas_ l = Ler(nome);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l.at(0), (std::vector<std::string>{"CPF", "AGENCIA com DV", "CONTA com DV", "VALOR"}));
  EXPECT_EQ(l.at(1), (std::vector<std::string>{"012345678-09", "1234", "11111-7", "0,50"}));
  EXPECT_EQ(l.at(2), (std::vector<std::string>{"111222333-44", "42-0", "123456-12", "1234567,89"}));
  EXPECT_EQ(l.at(3), (std::vector<std::string>{"987654321-00", "1234-X", "56789-", "1500,50"}));
  EXPECT_NE(e->GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso!"), std::string::npos);
}

TEST_F(Planilhas, SemFavorecidoNadaEscritoNemAvisado) {
  auto d = Dados(341);
  auto i = Exportador<TmoxOExportItauPlanilha>();
  EXPECT_EQ(i->GravarPlanilha(*d), "");
  EXPECT_TRUE(i->GetGerenteAviso().Grupos().empty());
  auto b = Exportador<TmoxOExportBrasilPlanilha>();
  EXPECT_EQ(b->GravarPlanilha(*d), "");
  EXPECT_TRUE(b->GetGerenteAviso().Grupos().empty());
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(Planilhas, FalhaDoGeradorAvisadaSemPlanilha) {
  // A folder that cannot be created (its path is a file): the failure
  // becomes the title, no workbook.
  std::ofstream(pasta_ + "/nao-existe") << "arquivo";
  auto e = Exportador<TmoxOExportItauPlanilha>();
  e->PastaArq = pasta_ + "/nao-existe";
  auto d = TresFavorecidos();
  EXPECT_EQ(e->GravarPlanilha(*d), "");
  const std::string avisos = e->GetGerenteAviso().ParaTexto();
  EXPECT_NE(avisos.find("Processo concluído com falha: "), std::string::npos) << avisos;
  EXPECT_EQ(avisos.find("sucesso"), std::string::npos) << avisos;
  EXPECT_EQ(e->GetGerenteAviso().TotalAvisos(), 0);
  EXPECT_EQ(ArquivosNaPasta(), 1);  // the file in the folder's place only

  // In the automated calculation neither title is given.
  pl::SetEhCalcAutoFolha(true);
  auto b = Exportador<TmoxOExportBrasilPlanilha>();
  b->PastaArq = pasta_ + "/nao-existe";
  EXPECT_EQ(b->GravarPlanilha(*d), "");
  EXPECT_TRUE(b->GetGerenteAviso().Grupos().empty());
  b->PastaArq = pasta_;
  EXPECT_NE(b->GravarPlanilha(*d), "");
  EXPECT_EQ(b->GetGerenteAviso().ParaTexto().find("sucesso"), std::string::npos);
  EXPECT_EQ(b->GetGerenteAviso().TotalAvisos(), 1);
}

TEST_F(Planilhas, CpfLongoRecusadoENuvemSemCaminho) {
  auto d = TresFavorecidos();
  d->GetRegE(1).CpfFunc = 123456789012;
  auto e = Exportador<TmoxOExportBrasilPlanilha>();
  const std::string msg = MensagemDe([&] { e->GravarPlanilha(*d); });
  EXPECT_NE(msg.find("CPF 123456789012 do favorecido F000002"), std::string::npos) << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);

  pl::SetEhCloud(true);
  d->GetRegE(1).CpfFunc = 1;
  auto i = Exportador<TmoxOExportItauPlanilha>();
  const std::string nome = i->GravarPlanilha(*d);
  EXPECT_EQ(Ler(nome).at(0).at(4), "00000000001");
  EXPECT_EQ(i->GetGerenteAviso().ParaTexto().find(nome), std::string::npos);
  EXPECT_EQ(i->GetGerenteAviso().TotalAvisos(), 1);
}

TEST_F(Planilhas, EscolhidasPorBancoELeiaute) {
  EXPECT_NE(dynamic_cast<TmoxOExportItauPlanilha*>(CriarExportadorSalario(341, 10341).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportBrasilPlanilha*>(CriarExportadorSalario(1, 20001).get()), nullptr);
}

}  // namespace
}  // namespace credito8
