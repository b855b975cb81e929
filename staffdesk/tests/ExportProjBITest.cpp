// The BI export: its code conversions, the run's competences and the
// processor writing one file per exporter, a failed file leaving nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageTree.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/exports-imports/bi-export/ExportProjBI.h"

namespace {
using namespace staffdesk;
using pl::EncodeDate;

TEST(ProjBIExportRegras, CompetenciasVoltamMesAMes) {
  pl::TParams p;
  CriarParametrosProjBI(p, 799, "", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31));
  EXPECT_EQ(p.ParamByName("pCompet01").AsDateTime(), EncodeDate(2024, 3, 31));
  EXPECT_EQ(p.ParamByName("pCompet02").AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(p.ParamByName("pCompet03").AsDateTime(), EncodeDate(2024, 1, 31));
  EXPECT_EQ(p.ParamByName("pCompet12").AsDateTime(), EncodeDate(2023, 4, 30));
  EXPECT_EQ(p.ParamByName("pDataBase").AsDateTime(), EncodeDate(2024, 3, 31));
  EXPECT_EQ(p.ParamByName("pAnoBase").Value().AsInteger(), 2024);
  CriarParametrosProjBI(p = pl::TParams(), 799, "", 0, EncodeDate(2023, 3, 31));
  EXPECT_EQ(p.ParamByName("pCompet02").AsDateTime(), EncodeDate(2023, 2, 28));
}

TEST(ProjBIExportRegras, SituacaoMensal) {
  const auto ult = EncodeDate(2024, 3, 1);
  const auto adm = EncodeDate(2020, 5, 10);
  const auto dem = EncodeDate(2023, 12, 15);  // the month of competence 04 for a final date in March
  pl::TParams p;
  CriarParametrosProjBI(p, 799, "", 0, EncodeDate(2024, 3, 31));
  auto sit = [&](int n, int folha) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "pCompet%02d", n);
    return SituacaoMensalProjBI(p.ParamByName(nome).AsDateTime(), ult, adm, dem, folha);
  };
  EXPECT_EQ(sit(1, 1), 0);  // after the dismissal
  EXPECT_EQ(sit(3, 1), 0);
  EXPECT_EQ(sit(4, 5), 8);  // the month of the dismissal
  EXPECT_EQ(sit(5, 5), 2);
  EXPECT_EQ(sit(6, 0), 1);
  // After the latest calculated competence: 0 whatever the situation.
  EXPECT_EQ(SituacaoMensalProjBI(EncodeDate(2024, 4, 30), ult, adm, 0, 3), 0);
  // Admitted on or after the competence: 0.
  EXPECT_EQ(SituacaoMensalProjBI(EncodeDate(2024, 2, 29), ult, EncodeDate(2024, 2, 29), 0, 3), 0);
  struct {
    int folha, codigo;
  } casos[] = {{2, 6}, {15, 6}, {3, 4}, {4, 5}, {5, 2}, {6, 3}, {14, 3}, {26, 3},
               {7, 8}, {8, 7}, {27, 10}, {99, 10}, {1, 1}, {42, 1}};
  for (const auto& c : casos)
    EXPECT_EQ(SituacaoMensalProjBI(EncodeDate(2024, 2, 29), ult, adm, 0, c.folha), c.codigo) << c.folha;
}

TEST(ProjBIExportRegras, CodigosDoSistemaDestino) {
  EXPECT_EQ(CEPProjBI("1234-567"), "01234567");
  EXPECT_EQ(CEPProjBI("12345-678"), "12345678");
  EXPECT_EQ(TipoVinculoProjBI("AB"), 5);  // not numeric: read as 1
  EXPECT_EQ(TipoVinculoProjBI("10"), 5);
  EXPECT_EQ(TipoVinculoProjBI("4"), 2);
  EXPECT_EQ(TipoVinculoProjBI("8"), 2);
  EXPECT_EQ(TipoVinculoProjBI("5"), 3);
  EXPECT_EQ(TipoVinculoProjBI("2"), 1);
  EXPECT_EQ(TipoAdmProjBI("20"), "02");
  EXPECT_EQ(TipoAdmProjBI("25"), "06");
  EXPECT_EQ(TipoAdmProjBI("35"), "05");
  EXPECT_EQ(TipoAdmProjBI("70"), "04");
  EXPECT_EQ(TipoAdmProjBI("10"), "01");
  EXPECT_EQ(RacaCorProjBI(8), "Parda");
  EXPECT_EQ(RacaCorProjBI(9), "Não Inform.");
  EXPECT_EQ(GrauInstrProjBI(13), "Pós Doutorado");
  EXPECT_EQ(GrauInstrProjBI(14), "");
  EXPECT_EQ(EstadoCivilProjBI(6), "O");
  EXPECT_EQ(EstadoCivilProjBI(2), "C");
}

TEST(ProjBIExportRegras, CodigosDosOutrosArquivos) {
  struct {
    const char* parentesco;
    int sexo, tipo;
  } dep[] = {{"1", 1, 1}, {"13", 2, 1}, {"15", 1, 1}, {"2", 1, 2}, {"3", 1, 4}, {"3", 2, 3}, {"4", 1, 9}, {"x", 1, 9}};
  for (const auto& c : dep) EXPECT_EQ(TipoDependenteProjBI(c.parentesco, c.sexo), c.tipo) << c.parentesco;
  struct {
    const char* sit;
    int tipo;
  } afast[] = {{"2", 6}, {"15", 6}, {"3", 4}, {"10", 4}, {"4", 5}, {"5", 2}, {"6", 3}, {"14", 3}, {"26", 3},
               {"7", 9}, {"8", 7}, {"18", 8}, {"1", 0}, {"", 0}, {"AB", 0}};
  for (const auto& c : afast) EXPECT_EQ(TipoAfastamentoProjBI(c.sit), c.tipo) << c.sit;
  EXPECT_EQ(TipoMovimentoProjBI(8), 2);
  EXPECT_EQ(TipoMovimentoProjBI(20), 3);
  EXPECT_EQ(TipoMovimentoProjBI(21), 4);
  EXPECT_EQ(TipoMovimentoProjBI(23), 4);
  EXPECT_EQ(TipoMovimentoProjBI(1), 1);
  const std::vector<double> faixas = {7.5, 15, 22.5, 27.5};
  EXPECT_EQ(FaixaIRRFProjBI(faixas, 7.5), 1);
  EXPECT_EQ(FaixaIRRFProjBI(faixas, 27.5), 4);
  EXPECT_EQ(FaixaIRRFProjBI(faixas, 0), 0);
  EXPECT_EQ(FaixaIRRFProjBI(faixas, 20), 0);  // not in the table in force
  EXPECT_EQ(CBOProjBI("41105"), "041105");   // five characters: a leading "0"
  EXPECT_EQ(CBOProjBI("411005"), "411005");
}

// An exporter over lines in memory; it may fail on opening.
class ExportMemoria : public IExportavel {
 public:
  ExportMemoria(std::string arq, std::string reg, std::vector<int> linhas, bool falhar = false)
      : arq_(std::move(arq)), reg_(std::move(reg)), linhas_(std::move(linhas)), falhar_(falhar) {}
  std::string GetNomeArquivo() override { return arq_; }
  void CriarRecord(pl::TRecord* r) override {
    r->SetName(reg_);
    r->CreateFieldToNumeric("A", 3);
    r->CreateFieldToString("B", 5);
  }
  void ProcessaRecord(pl::TFilerFile*, pl::TRecord* r, bool& Skip) override {
    Skip = linhas_.empty();
    if (Skip) return;
    r->FieldByName("A")->SetAsInteger(linhas_[i_]);
    r->FieldByName("B")->SetAsString("x" + std::to_string(linhas_[i_]));
  }
  bool MoreData(pl::TFilerFile*, pl::TRecord*, bool& more) override {
    more = ++i_ < linhas_.size();
    return more;
  }
  void Abrir() override {
    i_ = 0;
    if (falhar_) throw pl::Exception("falhou");
  }
  void Fechar() override { ++fechado; }
  int fechado = 0;

 private:
  std::string arq_, reg_;
  std::vector<int> linhas_;
  bool falhar_;
  std::size_t i_ = 0;
};

std::string Ler(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ProjBIExportProcessador, ArquivoQueFalhaNaoParaOsOutros) {
  const auto pasta = std::filesystem::temp_directory_path() / ("projbi-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  const std::string dir = pasta.string() + "/";
  pl::TnListaMensagem lista;
  TnProcessador proc(dir, &lista);
  auto a = std::make_shared<ExportMemoria>("a.txt", "Primeiro", std::vector<int>{1, 2});
  auto b = std::make_shared<ExportMemoria>("b.txt", "Segundo", std::vector<int>{3}, true);
  auto c = std::make_shared<ExportMemoria>("c.txt", "Terceiro", std::vector<int>{});
  proc.Add(a);
  proc.Add(b);
  proc.Add(c);
  EXPECT_FALSE(proc.Executar());
  EXPECT_EQ(Ler(pasta / "a.txt"), "1;x1\r\n2;x2\r\n");
  EXPECT_FALSE(std::filesystem::exists(pasta / "b.txt"));
  EXPECT_TRUE(std::filesystem::exists(pasta / "c.txt"));
  EXPECT_EQ(Ler(pasta / "c.txt"), "");
  EXPECT_EQ(b->fechado, 1);
  const std::string t = lista.ParaTexto();
  EXPECT_NE(t.find("Exportação Kelvora"), std::string::npos) << t;
  EXPECT_NE(t.find("Primeiro: " + dir + "a.txt"), std::string::npos) << t;
  EXPECT_NE(t.find("Segundo: Não gerado ou gerado com inconsistência."), std::string::npos) << t;
  EXPECT_NE(t.find("Terceiro: " + dir + "c.txt"), std::string::npos) << t;
  EXPECT_NE(t.find("Exportação executada com erros. Verifique!"), std::string::npos) << t;

  pl::TnListaMensagem lista2;
  TnProcessador ok(dir, &lista2);
  ok.Add(std::make_shared<ExportMemoria>("d.txt", "Quarto", std::vector<int>{7}));
  EXPECT_TRUE(ok.Executar());
  EXPECT_NE(lista2.ParaTexto().find("Exportação executada com sucesso."), std::string::npos);
  std::filesystem::remove_all(pasta);
}

// A folder that cannot be created (its path goes through a file) fails
// each file; a missing one is created.
TEST(ProjBIExportProcessador, PastaImpossivelCadaArquivoFalhaEAusenteECriada) {
  const auto pasta = std::filesystem::temp_directory_path() / ("projbi-pasta-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  std::ofstream(pasta / "arquivo") << "x";
  {
    pl::TnListaMensagem lista;
    TnProcessador proc((pasta / "arquivo" / "projbi").string() + "/", &lista);
    proc.Add(std::make_shared<ExportMemoria>("a.txt", "Primeiro", std::vector<int>{1}));
    EXPECT_FALSE(proc.Executar());
    EXPECT_NE(lista.ParaTexto().find("Primeiro: Não gerado ou gerado com inconsistência."), std::string::npos);
  }
  {
    pl::TnListaMensagem lista;
    TnProcessador proc((pasta / "nova" / "projbi").string() + "/", &lista);
    proc.Add(std::make_shared<ExportMemoria>("a.txt", "Primeiro", std::vector<int>{1}));
    EXPECT_TRUE(proc.Executar());
    EXPECT_TRUE(std::filesystem::exists(pasta / "nova" / "projbi" / "a.txt"));
  }
  std::filesystem::remove_all(pasta);
}

// The salary file over rows in memory, in the order given: the change
// sequence restarts at each change of contract code.
class ExportSalariosMemoria : public TnExportSalarios {
 public:
  ExportSalariosMemoria(pl::TParams* p, std::vector<int> contratos) : TnExportSalarios(p), c_(std::move(contratos)) {}

 protected:
  void AbrirDados() override {
    curDados = std::make_unique<pl::TnClientDataSet>();
    for (const char* n : {"CODIGOESTAB", "CODIGOFUNCCONTR"}) curDados->AddField(n, pl::ftInteger);
    curDados->AddField("DATAINICIAL", pl::ftDate);
    for (const char* n : {"SALARIOANTERIOR", "VALORSAL"}) curDados->AddField(n, pl::ftFloat);
    curDados->AddField("TIPOSALARIO", pl::ftInteger);
    curDados->AddField("CBO", pl::ftString, 10);
    curDados->CreateDataSet();
    int k = 0;
    for (int c : c_)
      curDados->AppendRecord({pl::Variant(1), pl::Variant(c), pl::Variant::FromDate(EncodeDate(2024, 1, 1 + k++)),
                              pl::Variant(1000.5), pl::Variant(1234.565), pl::Variant(k == 1 ? 5 : 2),
                              pl::Variant(std::string(k == 1 ? "41105" : "411005"))});
    curDados->First();
  }

 private:
  std::vector<int> c_;
};

TEST(ProjBIExportProcessador, SalariosSequenciaPorContrato) {
  const auto pasta = std::filesystem::temp_directory_path() / ("projbi-sal-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  pl::TParams p;
  CriarParametrosProjBI(p, 799, "", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31));
  pl::TnListaMensagem lista;
  TnProcessador proc(pasta.string() + "/", &lista);
  proc.Add(std::make_shared<ExportSalariosMemoria>(&p, std::vector<int>{5, 5, 7, 5}));
  EXPECT_TRUE(proc.Executar()) << lista.ParaTexto();
  EXPECT_EQ(Ler(pasta / "movimento_salarios.txt"),
            "1;5;01012024;1;100050;1;5;123457;0411;05\r\n"
            "1;5;02012024;2;100050;1;1;123457;4110;05\r\n"
            "1;7;03012024;1;100050;1;1;123457;4110;05\r\n"
            "1;5;04012024;1;100050;1;1;123457;4110;05\r\n");
  std::filesystem::remove_all(pasta);
}


// The overall progress counts the files, a failed one too.
TEST(ProjBIExportProcessador, ProgressoContaOsArquivos) {
  const auto pasta = std::filesystem::temp_directory_path() / ("projbi-prog-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  pl::TnListaMensagem lista;
  std::vector<std::string> textos;
  pl::TnFraProgresso progresso([&textos](const pl::TnEstadoProgresso& e) { textos.push_back(e.Texto); });
  TnProcessador proc(pasta.string() + "/", &lista, &progresso);
  proc.Add(std::make_shared<ExportMemoria>("a.txt", "Primeiro", std::vector<int>{1}));
  proc.Add(std::make_shared<ExportMemoria>("b.txt", "Segundo", std::vector<int>{2}, true));
  EXPECT_FALSE(proc.Executar());
  EXPECT_EQ(progresso.Estado().Total, 2);
  EXPECT_EQ(progresso.Estado().Posicao, 2);
  EXPECT_NE(std::find(textos.begin(), textos.end(), "Segundo"), textos.end());
  std::filesystem::remove_all(pasta);
}

}  // namespace
