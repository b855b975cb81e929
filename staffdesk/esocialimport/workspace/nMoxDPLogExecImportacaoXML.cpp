// "Log Execução Importação XML" of the import work area as a screen: the
// company's logged unattended runs (start, end, files imported and with
// errors) with their messages, newest first; with a folder, the archive of
// the failed XMLs of one run (the newest, or the one of pDataExec and
// pSequencia) is written there and its path told.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ParamItem.h"
#include "staffdesk/esocialimport/engine/nMoxUtilLogExecImportacaoXML.h"

namespace staffdesk {

class TnMoxDMLogExecImportacaoXML : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "00 Áreas de Trabalho\\07 Importação XML eSocial";
    a.SetCaption("Log Execução Importação XML");
    a.SetControlaDireito(false);
  }

  std::span<const pl::ParamItemDef> FormParams() const override {
    static const pl::ParamItemDef form[] = {
        {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDataExec", .Caption = "Data Execução", .Dicionario = "DICDATA", .Tipo = pl::TnTipoValor::Data},
        {.Alias = "pSequencia", .Caption = "Sequência", .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiretorioErros", .Caption = "Salvar XMLs com erro em", .Dicionario = "DICDIRETORIOABRIR",
         .Tipo = pl::TnTipoValor::Texto},
    };
    return form;
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    std::string texto = pl::Trim(Param("pCodigoEmpresa"));
    if (texto.empty()) texto = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    const int empresa = pl::StrToIntDef(texto, 0);
    if (empresa <= 0) throw pl::EnParam(Item("pCodigoEmpresa"), "O campo Empresa não foi informado");
    auto ex = pl::ExecutarSQL("SELECT DATAEXEC, SEQUENCIA, DATAHORAINI, DATAHORAFIM, QTDARQUIVOSIMPORTADOS, "
                              "QTDARQUIVOSERROS FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :E ORDER BY DATAEXEC "
                              "DESC, SEQUENCIA DESC",
                              pl::Variant(empresa));
    if (ex->Eof()) {
      MsgTree(pl::ntMsgInformacao, "Nenhuma execução de importação registrada para a empresa " +
                                       std::to_string(empresa) + ".");
      if (!pl::Trim(Param("pDiretorioErros")).empty())
        throw pl::EnParam(Item("pDiretorioErros"), "Não há execução com arquivo de erros para salvar.");
      return;
    }
    pl::TDateTime dataEscolhida = 0;
    int seqEscolhida = 0;
    const std::string dataParam = pl::Trim(Param("pDataExec")), seqParam = pl::Trim(Param("pSequencia"));
    for (; !ex->Eof(); ex->Next()) {
      const pl::TDateTime data = pl::DateOf(ex->Fields(0)->AsDateTime());
      const int seq = ex->Fields(1)->AsInteger();
      auto dataHora = [&](int i) {
        return ex->Fields(i)->IsNull() ? std::string("-") : pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", ex->Fields(i)->AsDateTime());
      };
      const pl::TnNoMsg no = MsgTree(
          pl::ntMsgInformacao,
          "Execução " + pl::FormatDateTime("dd/mm/yyyy", data) + " nº " + std::to_string(seq) + ": início " +
              dataHora(2) + ", fim " + dataHora(3) + ", arquivos importados " +
              std::to_string(ex->Fields(4)->IsNull() ? 0 : ex->Fields(4)->AsInteger()) + ", com erro " +
              std::to_string(ex->Fields(5)->IsNull() ? 0 : ex->Fields(5)->AsInteger()));
      auto msgs = pl::ExecutarSQL("SELECT NOMEARQUIVO, EVENTO, MENSAGEM FROM LOGEXECIMPORTACAOXMLMSG WHERE "
                                  "CODIGOEMPRESA = :E AND DATAEXEC = :D AND SEQUENCIA = :S ORDER BY NOMEARQUIVO",
                                  pl::VarArrayOf({empresa, pl::Variant::FromDate(data), seq}));
      for (; !msgs->Eof(); msgs->Next())
        MsgTree(pl::ntMsgErro,
                msgs->Fields(0)->AsString() + " (" + msgs->Fields(1)->AsString() + "): " + msgs->Fields(2)->AsString(),
                no);
      const bool escolhida = dataParam.empty() && seqParam.empty()
                                 ? dataEscolhida == 0
                                 : pl::FormatDateTime("dd/mm/yyyy", data) ==
                                           pl::FormatDateTime("dd/mm/yyyy", pl::StrToDate(dataParam)) &&
                                       std::to_string(seq) == seqParam;
      if (escolhida && dataEscolhida == 0) {
        dataEscolhida = data;
        seqEscolhida = seq;
      }
    }
    const std::string pasta = pl::Trim(Param("pDiretorioErros"));
    if (pasta.empty()) return;
    if (dataEscolhida == 0)
      throw pl::EnParam(Item("pSequencia"), "Execução " + dataParam + " nº " + seqParam + " não encontrada.");
    auto arq = pl::ExecutarSQL("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLARQUIVO WHERE CODIGOEMPRESA = :E AND "
                               "DATAEXEC = :D AND SEQUENCIA = :S",
                               pl::VarArrayOf({empresa, pl::Variant::FromDate(dataEscolhida), seqEscolhida}));
    if (arq->Fields(0)->AsInteger() == 0) {
      MsgTree(pl::ntMsgAviso, "A execução " + pl::FormatDateTime("dd/mm/yyyy", dataEscolhida) + " nº " +
                                  std::to_string(seqEscolhida) + " não tem arquivo de XMLs com erro: nada foi salvo.");
      return;
    }
    const std::string caminho =
        TnMoxUtilLogExecImportacaoXML(empresa, dataEscolhida, seqEscolhida).BaixarArquivoZIPErro(pasta);
    MsgTree(pl::ntMsgInformacao, "Arquivo com XMLs com erros salvo em " + caminho);
  }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMLogExecImportacaoXML);
