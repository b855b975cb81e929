/*
 * Collects the parameters of an NIS batch, has a generator build the records and writes them to a
 * file in the chosen folder. Executar copies the parameters into TmoxOGerarNisLote, checks company
 * selection and folder, runs the generator and then streams its records through two callbacks of a
 * TGeneratorFile. Both stages share one TnAviso list and one progress panel. Problems found before
 * generation are thrown; later ones end up in the message list shown at the end.
 */
#include "staffdesk/portal/nMoxDPCadastroNISLote.h"

#include <filesystem>
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/portal/nmoxOGerarNisLote.h"

namespace staffdesk {

namespace {

// DepoisConfigurar and Executar look parameters up by these alias strings, so an alias must change
// in both places, odd spelling of pCodgoTipoContrato included.
const pl::ParamItemDef kParams[] = {
    {.Alias = "pDataRemessa", .Caption = "Data da Remessa", .Dicionario = "DICDATA",
     .Hint = "Informa a Data da Remessa do arquivo", .Requerid = true},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pTipoRemessa", .Caption = "Tipo de Remessa", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Original=O;Retificadora=R", .Requerid = true, .Value = "O"},
    {.Alias = "pTipoEndereco", .Caption = "Gerar Endereco", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Comercial=3;Residencial=1", .Visible = false, .Value = "1"},
    {.Alias = "pVersao", .Caption = "Versão do Arquivo no Dia", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "01=01;02=02;03=03;04=04;05=05;06=06;07=07;08=08;09=09;10=10",
     .Hint = "Informe a versão do arquivo que esta sendo gerado no dia", .Requerid = true, .Value = "01"},
    {.Alias = "pGerarContr", .Caption = "Gerar Contrato", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Sem Nis=0;Com Nis=1"},
    {.Alias = "pRespArq", .Caption = "Responsável Pelo Arquivo", .Dicionario = "CODIGOCONT"},
    {.Alias = "pPessoaContato", .Caption = "Pessoa de Contato", .Dicionario = "CODIGOCONT", .Requerid = true},
    {.Alias = "pCodigoEmp", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas que serão geradas.", .Requerid = true},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Selecionar as Filiais que serão geradas."},
    {.Alias = "pCodgoTipoContrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR", .ConsultMultSelect = true,
     .Hint = "Códigos dos Tipos de Contratos dos Funcionários"},
    {.Alias = "pCodigoFunc", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
    {.Alias = "pDiretorio", .Caption = "Nome da Pasta", .Dicionario = "DicDiretorio",
     .Hint = "Informe o diretório para salvar o Arquivo", .Requerid = true},
};

// Blank or non-numeric text counts as "nobody chosen": " 12 " gives 12, while "" and "12a" give 0.
// Executar relies on that 0 to tell that no responsible was informed.
int InteiroOuZero(const std::string& s) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(s), v) ? v : 0;
}

}  // namespace

void TnMoxDPCadastroNISLote::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\35 Cadastramento NIS";
  a.SetCaption("NIS em Lote");
  a.MenuIndex = 5;
}

std::span<const pl::ParamItemDef> TnMoxDPCadastroNISLote::FormParams() const { return kParams; }

void TnMoxDPCadastroNISLote::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // Returns a lookup hook that narrows whatever filter the control already has. An empty filter
  // becomes the condition itself; "X = 1" with "TIPOINSCR = 1" becomes "X = 1 and TIPOINSCR = 1".
  // The condition is captured by value because the hook outlives this method.
  auto filtro = [](std::string condicao) {
    return [condicao](pl::TnFraControle&, std::string& f) { f = f.empty() ? condicao : f + " and " + condicao; };
  };
  EdFindFieldControl("pRespArq").OnFiltroLookup = filtro("TIPOINSCR = 2 or TIPOINSCR = 3");
  EdFindFieldControl("pPessoaContato").OnFiltroLookup = filtro("TIPOINSCR = 1");
  // A date already filled in is kept. The cast to an integer drops the time of day, so 45000.75
  // becomes 45000.
  if (Param("pDataRemessa").empty()) SetControlValues("pDataRemessa", pl::FormatDateTime("dd/mm/yyyy", static_cast<double>(static_cast<long long>(pl::Now()))));
}

void TnMoxDPCadastroNISLote::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnAviso avisos;
  TmoxOGerarNisLote gerador;
  gerador.CodigoPessoaContador = InteiroOuZero(Param("pPessoaContato"));
  gerador.CodigoPessoaResp = InteiroOuZero(Param("pRespArq"));
  gerador.TipoRemessa = Param("pTipoRemessa");
  gerador.DataRemessa = Item("pDataRemessa").AsDate();
  gerador.DataInicial = Item("pDataInicial").AsDate();
  gerador.DataFinal = Item("pDataFinal").AsDate();
  gerador.CodigoEmpresas = Param("pCodigoEmp");
  gerador.CodigoEstabs = Param("pCodigoEstab");
  gerador.CodigoTipoContrato = Param("pCodgoTipoContrato");
  gerador.CodigoFuncContr = Param("pCodigoFunc");
  gerador.Versao = Param("pVersao");
  gerador.GerarCadastroNis = Param("pGerarContr");
  gerador.TipoEndereco = 1;
  const std::string pasta = Param("pDiretorio");
  const std::string& empresas = gerador.CodigoEmpresas;
  // The selection text shows whether several companies were picked: "1..5" is a range and "1;3" a
  // list, and both need a responsible, while "7" alone does not. Checked before the folder is
  // touched.
  if ((empresas.find("..") != std::string::npos || empresas.find(';') != std::string::npos) &&
      gerador.CodigoPessoaResp == 0)
    throw pl::Exception("Somente poderá selecionar Múltiplas Empresas quando Informar Responsável pelo Arquivo");
  // A missing folder is created, as on every file screen.
  if (!std::filesystem::is_directory(pasta)) {
    // The error_code form does not throw on a file system error; the second is_directory test
    // decides, so the user gets the screen's own message.
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (!std::filesystem::is_directory(pasta)) throw pl::Exception("Diretório Invalido");
  }

  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.Mostrar();
  // The generator holds plain pointers to the panel and to the local list, so both must outlive
  // its run.
  gerador.Progresso = &progresso;
  gerador.Avisos = &avisos;
  // From here on a failure becomes an entry in the list instead of leaving the method, so the list
  // is still shown and the panel hidden.
  try {
    gerador.Executar();
    if (gerador.TeveErro()) {
      avisos.AddInconsistencia("Arquivo não Gerado.");
    } else {
      const auto& registros = gerador.LstRegistroNis();
      pl::TGeneratorFile arquivo;
      arquivo.SetPasta(pasta);
      arquivo.SetNomeArquivo(gerador.NomeArquivo());
      pl::TRecord* registro = arquivo.GetRecords().CreateRecord("RegistroNis");
      CriarEstruturaNis(*registro);
      std::size_t indice = 0;
      int ordem = 0;
      // The callbacks capture locals by reference, which works because Execute runs inside this
      // same block. An entry with empty content is skipped without using up a sequence number:
      // with three entries and the second empty, the first gets 1 and the third gets 2.
      registro->SetOnProcess([&](pl::TFilerFile*, pl::TRecord* r, bool& pular) {
        const TRegistroNis& e = registros[indice];
        if (e.ConteudoCampo.empty()) {
          pular = true;
          return;
        }
        PreencherEstruturaNis(*r, e, ++ordem);
      });
      // This is where the index moves on: with three entries it answers true for indexes 1 and 2
      // and false at 3.
      registro->SetOnMoreData([&](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = ++indice < registros.size(); });
      progresso.ConfigurarProgressoTotal(1, "Gravando em arquivo - Aguarde...");
      // With no entries the writer is not started, since OnProcess would read registros[0] of an
      // empty list.
      if (!registros.empty()) arquivo.Execute();
      avisos.AddConfirmacao("Processo concluído com sucesso! " + pasta + "\\" + gerador.NomeArquivo());
    }
  } catch (const std::exception& e) {
    avisos.AddErro(std::string("Falha ao gerar o processo \r\n") + e.what());
  }
  avisos.Listar(GetMsgTreeLista());
  progresso.Esconder();
}

PL_REGISTER_CLASS(TnMoxDPCadastroNISLote);

}  // namespace staffdesk
