#include "staffdesk/termination-filings/nMoxDPGerarSeguroDesemprego.h"

#include <exception>

#include "platform/brand/LayoutContabil.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/termination-filings/DadosSeguro.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

const pl::ParamItemDef kForm[] = {
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial de Demissção", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final de Demissção", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoFunc", .Caption = "Contrato", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoBanco", .Caption = "Banco", .Dicionario = "CodigoBanco", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoAgencia", .Caption = "Agência", .Dicionario = "NumeroAgencia", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDigito", .Caption = "Dígito", .Dicionario = "DICINTEIRO2", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretorio", .Caption = "Nome da Pasta", .Dicionario = "DICDIRETORIO", .Requerid = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretorioSalvar", .Dicionario = "DICDIRETORIO", .Visible = false, .Tipo = TnTipoValor::Texto},
};

}  // namespace

TnMoxDPGerarSeguroDesemprego::TnMoxDPGerarSeguroDesemprego() = default;
TnMoxDPGerarSeguroDesemprego::~TnMoxDPGerarSeguroDesemprego() = default;

void TnMoxDPGerarSeguroDesemprego::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Seguro Desemprego - (SDWeb)");
  a.MenuIndex = 90;
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoRescisao";
}

std::span<const pl::ParamItemDef> TnMoxDPGerarSeguroDesemprego::FormParams() const { return kForm; }

void TnMoxDPGerarSeguroDesemprego::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Seguro Desemprego - (SDWeb)";
}

std::string TnMoxDPGerarSeguroDesemprego::NomeArquivo(pl::TDateTime dataInicial) const {
  const std::string padrao =
      pl::Trim(pl::VarToStr(pl::nDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "NOMEARQSDWEB", "1 = 1")));
  if (padrao.empty()) return "Desligamentos_" + pl::FormatDateTime("mmyyyy", dataInicial) + ".SD";
  pl::TNomeArquivo nome;
  nome.SetCfgNome(padrao);
  nome.SetCodigoEmpresa(pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0));
  nome.SetCodigoEstab(pl::StrToIntDef(pl::Trim(Param("pCodigoEstab")), 1));
  nome.SetCompet(pl::StartOfTheMonth(dataInicial));
  return nome.MontarNomeArquivo() + ".SD";
}

void TnMoxDPGerarSeguroDesemprego::Executar() {
  pl::TnDMDovodOroza::Executar();
  const pl::TDateTime inicial = Item("pDataInicial").IsNull() ? 0 : Item("pDataInicial").GetAsDate();
  const pl::TDateTime final_ = Item("pDataFinal").IsNull() ? 0 : Item("pDataFinal").GetAsDate();
  const std::string nome = NomeArquivo(inicial);
  FGeneratorFile = std::make_unique<pl::TGeneratorFile>();
  TDadosSeguro dados(FGeneratorFile.get(), pl::Trim(Param("pCodigoEmpresa")), pl::Trim(Param("pCodigoEstab")),
                     pl::Trim(Param("pCodigoFunc")), pl::StrToIntDef(pl::Trim(Param("pCodigoBanco")), 0),
                     pl::StrToIntDef(pl::Trim(Param("pCodigoAgencia")), 0), Param("pDigito"), inicial, final_);
  // Dismissed employees without the mother's name have no request: the
  // clerk is told who they are, to register it and generate again.
  {
    pl::TParams p;
    p.Add("pDataInicial", pl::ftDate).SetAsDate(inicial);
    p.Add("pDataFinal", pl::ftDate).SetAsDate(final_);
    auto semMae = pl::ExecutarSQL(dados.GetSqlSemMae(), p);
    semMae->First();
    if (!semMae->Eof()) {
      pl::TnAviso aviso;
      aviso.AddTituloMensagem(
          "Seguro desemprego não requerido: nome da mãe não informado (dependente de parentesco 03, sexo feminino)",
          pl::ntMsgAviso);
      for (; !semMae->Eof(); semMae->Next())
        aviso.AddAviso("Empresa " + semMae->FieldByName("CODIGOEMPRESA")->AsString() + ", filial " +
                           semMae->FieldByName("CODIGOESTAB")->AsString() + ", contrato " +
                           semMae->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                           semMae->FieldByName("NOMEFUNC")->AsString(),
                       semMae->FieldByName("CODIGOEMPRESA")->AsInteger(),
                       semMae->FieldByName("CODIGOFUNCCONTR")->AsInteger());
      aviso.Listar(GetMsgTreeLista());
    }
  }
  if (dados.SemGrupos()) {
    MsgTree(pl::ntMsgAviso, "Nenhuma rescisão com direito a seguro desemprego no período: arquivo não gerado.");
    return;
  }
  const std::string pasta = pl::IncluirBarraFinal(Param("pDiretorio"));
  try {
    FGeneratorFile->SetPath(pasta);
    FGeneratorFile->SetFileName(nome);
    FGeneratorFile->SetSeparator("");
    // Written under a temporary name: the file takes its name only once
    // complete, and a failure leaves an earlier file as it was.
    FGeneratorFile->Execute();
    MsgTree(pl::ntMsgConfirmacao, "Arquivo gerado com sucesso: " + pasta + nome);
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Houve problema na geração do arquivo: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerarSeguroDesemprego);
