// "Atualização de CBO - MTE": the CBO catalogue brought up to date from the
// file "PlanilhaCBO/CBO.txt" beside the program. Codes missing are added,
// changed descriptions replaced; nothing is removed.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "staffdesk/utilities/nMoxDMCBO.h"

namespace staffdesk {

namespace {

// The file's lines: CP1252 text, or UTF-8 after a byte-order mark.
std::vector<std::string> LerLinhas(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) throw pl::Exception("Arquivo não encontrado: " + caminho);
  std::stringstream s;
  s << in.rdbuf();
  std::string texto = s.str();
  if (texto.rfind("\xEF\xBB\xBF", 0) == 0)
    texto.erase(0, 3);
  else
    texto = pl::Cp1252ToUtf8(texto);
  std::vector<std::string> linhas;
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t f = texto.find('\n', i);
    if (f == std::string::npos) f = texto.size();
    std::string l = texto.substr(i, f - i);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(std::move(l));
    i = f + 1;
  }
  return linhas;
}

// The fields of a line split at ";" only.
std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> r;
  if (linha.empty()) return r;
  std::size_t i = 0;
  for (;;) {
    const std::size_t f = linha.find(';', i);
    r.push_back(linha.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 1;
  }
  return r;
}

}  // namespace

class TnMoxDPAtualizaCBO : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    SetMsgTreeExibir(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.CriarLabel("lblAviso", "Aviso: Esta rotina deve ser utilizada para atualizar os registros de CBO - MTE.",
                    "clRed");
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    pl::TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.SetTexto("Carregando arquivo de CBO");
    std::vector<std::string> linhas;
    try {
      linhas = CarregarArquivoCBO();
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Não foi possível carregar o arquivo CBO.txt. Erro: ") + e.what());
    }
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDMCBO");
    struct TLiberar {
      pl::TnComponent* dm;
      ~TLiberar() { pl::DestruirDMDefinitivo(dm); }
    } liberar{dm};
    auto* cbo = dynamic_cast<TnMoxDMCBO*>(dm);
    if (cbo == nullptr) throw pl::Exception("TnMoxDMCBO: não disponível ainda");
    progresso.SetTexto("Carregando cadastro de CBO");
    AbrirCadastroCBO(*cbo);
    progresso.ConfigurarProgressoTotal(static_cast<long long>(linhas.size()), "Atualizando CBO...");
    int inseridos = 0, atualizados = 0;
    try {
      pl::TnClientDataSet& ds = cbo->Dados();
      for (std::size_t n = 0; n < linhas.size(); ++n) {
        const std::vector<std::string> campos = Campos(linhas[n]);
        if (campos.size() < 2)
          throw pl::Exception("a linha " + std::to_string(n + 1) + " do arquivo não tem o código e a descrição "
                              "separados por \";\".");
        const std::string codigo = pl::Trim(campos[0]);
        const std::string descricao = pl::Trim(campos[1]);
        if (ds.FindKey({pl::Variant(codigo)})) {
          if (ds.FieldByName("DESCRCBO")->AsString() != descricao) {
            ++atualizados;
            ds.Edit();
            ds.FieldByName("DESCRCBO")->SetAsString(descricao);
            ds.Post();
          }
        } else {
          ++inseridos;
          ds.Append();
          ds.FieldByName("CBO")->SetAsString(codigo);
          ds.FieldByName("DESCRCBO")->SetAsString(descricao);
          ds.Post();
        }
        progresso.IncProgressoTotal(1);
      }
      GravarCadastroCBO(*cbo);
      pl::AtualizarDM("TnMoxDMCBO", "", 0);
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Ocorreu um erro durante o processo de importação de CBO. Erro: ") + e.what());
    }
    MsgTree(pl::Format("Inseridos %d registros. Atualizados %d registros. Processo finalizado com sucesso.",
                       {inseridos, atualizados}));
  }

 private:
  static std::vector<std::string> CarregarArquivoCBO() {
    const std::string pasta = pl::IncluirBarraFinal(pl::PastaPrograma());
    return LerLinhas(pasta + "PlanilhaCBO/CBO.txt");
  }
  static void AbrirCadastroCBO(TnMoxDMCBO& cbo) { cbo.Abrir(); }
  static void GravarCadastroCBO(TnMoxDMCBO& cbo) {
    if (cbo.AplicarAlteracoes() != 0) throw pl::Exception("Erro ao gravar os registros no banco de dados.");
  }
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPAtualizaCBO::Form[] = {
    {.Alias = "pConfirmarAtualizacao", .Caption = "Confirma a atualização dos CBO's", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim=0", .Value = "0"},
};

std::span<const pl::ParamItemDef> TnMoxDPAtualizaCBO::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAtualizaCBO);
