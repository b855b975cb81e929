// A screen of a sample plug-in for the web host's tests: reports progress,
// asks a question with its own buttons and, answered "Gravar", writes a file
// into the run's output folder; a code below 1 is refused by its check; code
// 77 says, before its question, that part of its work is kept (as the
// calculation does once employees are recorded), so a cancel must tell it;
// code 13 names paths of the temporary folder in its notices and ends; it
// may be sent a file (an input item), which it does not read.
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/Interrupcao.h"
#include "platform/core/Processo.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

using namespace pl;

class TnTstWebPergunta : public TnDMDovodOroza {
 public:
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "09 Testes Web";
    a.SetCaption("Pergunta de Teste");
    a.MenuIndex = 1;
  }
  std::span<const ParamItemDef> FormParams() const override;

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    if (npqDovodOroza->Param("pCodigo").GetAsInteger() < 1)
      throw EnParam(npqDovodOroza->Param("pCodigo"), "O código deve ser maior que zero");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const int codigo = npqDovodOroza->Param("pCodigo").GetAsInteger();
    // Code 62 tells whom the run works for, as the calculation's mark records it.
    if (codigo == 62) {
      MsgTree(ntMsgInformacao, "Executado por " + LoginUsuarioSistema());
      return;
    }
    // Code 14 names its output folder and a file in it, as a screen that
    // writes files says where.
    if (codigo == 14) {
      MsgTree(ntMsgInformacao, "Arquivos gravados em " + ConfigSaida().Pasta + ".");
      MsgTree(ntMsgInformacao, "Arquivo " + ConfigSaida().Pasta + "/sub/a.txt gravado.");
      return;
    }
    // Code 13 names a work copy in the temporary folder, as an import does.
    if (codigo == 13) {
      MsgTree(ntMsgInformacao, "Cópia de trabalho em " + PegarDirTemp() + "folha-tst-XYZ/dados.csv.");
      MsgTree(ntMsgInformacao, "Pasta " + PegarDirTemp() + ": sem espaço; /tmpx e a/tmp/b ficam.");
      MsgTree(ntMsgInformacao,
              "Já está no arquivo 1 (" + PegarDirTemp() + "folha-tst-XYZ/BB0001.0001), de 01/07/2025.");
      return;
    }
    auto progresso = CriarProgresso();
    progresso->Mostrar();
    progresso->ConfigurarProgressoTotal(2, "Preparando");
    progresso->IncProgressoTotal("Preparando o arquivo");
    if (codigo == 77)
      InformarTrabalhoMantido(
          "Os resultados dos funcionários calculados (7) foram gravados; as etapas seguintes do cálculo não "
          "foram "
          "concluídas.");
    const int r = nMessageDlg("Gravar o arquivo do código " + std::to_string(codigo) + "?", mtConfirmation,
                              {"Gravar", "Descartar"}, 0, 1);
    progresso->IncProgressoTotal("Concluído");
    if (r != 0) {
      MsgTree(ntMsgAviso, "Arquivo descartado");
      return;
    }
    const std::string arquivo = ConfigSaida().Pasta + "/codigo" + std::to_string(codigo) + ".txt";
    std::ofstream(arquivo) << "código " << codigo << "\n";
    AnotarArquivoGravado(arquivo);
    MsgTree(ntMsgConfirmacao, "Arquivo gravado");
  }

 private:
  static const ParamItemDef Form[];
};

const ParamItemDef TnTstWebPergunta::Form[] = {
    {.Alias = "pCodigo", .Caption = "Código", .Dicionario = "DICINTEIRO6", .Requerid = true},
    {.Alias = "pTipo",
     .Caption = "Tipo",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Normal=1;Genérico=2;",
     .Value = "1"},
    {.Alias = "pData",
     .Caption = "Data",
     .Dicionario = "DICDATA",
     .Enabled = false,
     .ExprRequired = "IGUAL(pTipo, 2)",
     .ExprEnabled = "IGUAL(pTipo, 2)"},
    // A file the run may be sent (it reads none of it).
    {.Alias = "pArquivoAbrir", .Caption = "Arquivo de entrada", .Dicionario = "DICARQUIVOABRIR"},
};

std::span<const ParamItemDef> TnTstWebPergunta::FormParams() const { return Form; }

PL_REGISTER_CLASS(TnTstWebPergunta);
