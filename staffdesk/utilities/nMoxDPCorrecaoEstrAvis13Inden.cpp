#include "staffdesk/utilities/nMoxDPCorrecaoEstrAvis13Inden.h"

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "wagecore/calculation-input/OrdenarEventos.h"

namespace staffdesk {

namespace {

constexpr const char* kOpcoes = "Soma=1;Ignora=0;Não alterar=-1;";

std::string Juntar(std::initializer_list<const char*> linhas) {
  std::string r;
  for (const char* l : linhas) r += (r.empty() ? "" : "\r\n") + std::string(l);
  return r;
}

}  // namespace

const pl::ParamItemDef TnMoxDPCorrecaoEstrAvis13Inden::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CODIGOEMPRESA", .Enabled = false},
    {.Alias = "pAlterarEventoINSSLicMaternidade",
     .Caption = "Alterar INSS empresa Normal e 13º Sal. Licença Maternidade - estruturas 02.04, 04.04 e 05.14",
     .CtrlType = pl::ntcComboBox, .CtrlNameValues = kOpcoes},
    {.Alias = "pAlterarEventoINSSLicMaternidadeDeducao",
     .Caption =
         "Alterar INSS empresa Normal e 13º Sal. Licença Maternidade (Dedução GPS) - estruturas 02.08, 04.05 e 05.15",
     .CtrlType = pl::ntcComboBox, .CtrlNameValues = kOpcoes},
    {.Alias = "pEstrutura", .Caption = "Estrutura", .Dicionario = "CODIGOESTRUT", .Visible = false},
    {.Alias = "pAlterarEventoINSSAvisoPrevioInden", .Caption = "Alterar INSS Aviso Prévio Indenizado - Estruturas 05.08",
     .CtrlType = pl::ntcComboBox, .CtrlNameValues = kOpcoes},
    {.Alias = "pAlterarEventoINSSAvisoPrevioProporc",
     .Caption = "Alterar INSS Aviso Prévio Proporcional - Estruturas 05.17", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = kOpcoes},
    {.Alias = "pAlterarEventoINSS13AvisoPrevioInden", .Caption = "Alterar INSS 13o. Indenizado - Estruturas 05.13",
     .CtrlType = pl::ntcComboBox, .CtrlNameValues = kOpcoes},
    {.Alias = "pAlterarEventoINSS13AvisoPrevioProporc",
     .Caption = "Alterar INSS 13o. Aviso Prévio Proporcional - Estruturas 05.18", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = kOpcoes},
};

void TnMoxDPCorrecaoEstrAvis13Inden::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoEstrAvis13Inden::FormParams() const { return Form; }

void TnMoxDPCorrecaoEstrAvis13Inden::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

std::string TnMoxDPCorrecaoEstrAvis13Inden::RetornarMensagem() {
  if (pl::EhCloud())
    return Juntar({
        "É DE RESPONSABILIDADE DO USUÁRIO a conferência e a configuração definitiva no que se refere aos eventos de "
        "13o salário Indenizado, pois a rotina irá alterar os eventos. Cabe observar que a IN MPS/SRP nr. 03/2005, em "
        "seu inciso V e na alínea \"f\" do inciso VI, do artigo 72, excluía a parcela do 13o salário (reflexo da "
        "parcela) e o próprio ",
        "aviso prévio indenizado da incidência do INSS, respectivamente, mas foram revogados pela Instrução Normativa "
        "INSS nr 20 de 11.01.2007.  ",
        "O Decreto nr. 6.727/2009 não tratou de forma expressa sobre os reflexos pagos pelo período projetado do av. "
        "p. indenizado. Há posicionamento contrário sobre a inclusão ",
        "do valor na base de cálculo INSS, dada a natureza indenizatória do av. prévio.",
        "Os eventos de Licença maternidade o STF declarou inconstitucional os dispositivos da Lei Orgânica da "
        "Seguridade Social - Lei nº 8.212/1991, que tratava sobre a incidência da Contribuição Previdenciária Patronal "
        "sobre o salário-maternidade. ",
    });
  return Juntar({
      "ATENÇÃO! ",
      "A rotina ora liberada, tem o objetivo de auxiliar o usuário no procedimento de manutenção nos eventos e "
      "estruturas de Aviso Prévio Indenizado, ",
      "13o Salário Indenizado e Licença Maternidade, porém, É DE RESPONSABILIDADE DO USUÁRIO a conferência e a "
      "configuração definitiva, principalmente no que se refere ",
      "aos eventos de 13o salário Indenizado, pois a rotina irá alterar os eventos, e há entendimentos diferentes "
      "sobre esta parcela. ",
      "Cabe observar que a Instrução Normativa MPS/SRP nr. 03/2005 que trata das regras de tributação e arrecadação "
      "das contribuições previdenciárias, ",
      "em seu inciso V e na alínea \"f\" do inciso VI, todos do artigo 72, excluía a parcela do 13o salário (reflexo "
      "da parcela) ",
      "e o próprio aviso prévio indenizado da incidência do INSS, respectivamente, mas foram revogados pela Instrução "
      "Normativa INSS nr 20 de 11.01.2007. ",
      "Neste sentido, há quem entenda que as parcelas relativas à projeção do período, como por exemplo, o 1/12 de "
      "décimo terceiro, se sujeitam à ",
      "tributação da contribuição previdenciária, em virtude do princípio jurídico de que \"o acessório segue o "
      "destino do principal\". ",
      "O Decreto nr. 6.727/2009 não tratou de forma expressa sobre os reflexos pagos pelo período projetado do aviso "
      "prévio indenizado. ",
      "Muito embora a legislação tenha permitido o recolhimento previdenciário sobre a parcela em comento, ressaltamos "
      "que há posicionamento ",
      "contrário sobre a inclusão do respectivo valor na base de cálculo do INSS, dada a natureza indenizatória do "
      "aviso prévio concedido nestes termos. ",
      "O pagamento a este título não tem natureza de contraprestação pela atividade laboral, característica das "
      "parcelas remuneratórias e sobre as quais, ",
      "há recolhimento previdenciário. ",
      "Referente aos eventos de Licença maternidade o STF declarou inconstitucional os dispositivos da Lei Orgânica da "
      "Seguridade Social - Lei nº 8.212/1991, ",
      "que tratava sobre a incidência da Contribuição Previdenciária Patronal sobre o salário-maternidade. ",
  });
}

void TnMoxDPCorrecaoEstrAvis13Inden::Executar() {
  pl::TnDMDovodOroza::Executar();
  if (pl::nMessageDlg(RetornarMensagem(), pl::mtConfirmation, {"Sim", "Não"}) != 0) return;
  auto opcao = [this](const char* alias) { return pl::StrToIntDef(pl::Trim(Param(alias)), -1); };
  const int avisoInden = opcao("pAlterarEventoINSSAvisoPrevioInden");
  const int avisoProporc = opcao("pAlterarEventoINSSAvisoPrevioProporc");
  const int dec13Inden = opcao("pAlterarEventoINSS13AvisoPrevioInden");
  const int dec13Proporc = opcao("pAlterarEventoINSS13AvisoPrevioProporc");
  const int maternidade = opcao("pAlterarEventoINSSLicMaternidade");
  const int deducao = opcao("pAlterarEventoINSSLicMaternidadeDeducao");

  // Built once: every row changed by the run carries the same time.
  const std::string agora = pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoDataHora);
  auto montar = [&](const char* colunas, const char* estrut) {
    const std::string tamanho = std::string(estrut).size() > 5 ? "11" : "5";
    return std::string(colunas) + agora + ", " + "ORIGEMDADO = 1 " + "WHERE ({SUBSTRING(CODIGOESTRUT, 1, " + tamanho +
           ")} = '" + estrut + "') ";
  };
  const char* aviso =
      "UPDATE EVENTO SET INSSMENSAL = :pTipoInc, INSSMENSALEMP = :pTipoInc, BASESALFAMILIA = :pTipoInc, SALCONTRIB = "
      ":pTipoInc, CODIGOUSUARIO = :pCODIGOUSUARIO, DATAHORALCTO = ";
  const char* aviso13 =
      "UPDATE EVENTO SET INSS13 = :pTipoInc, INSS13EMP = :pTipoInc, SALCONTRIB = :pTipoInc, CODIGOUSUARIO = "
      ":pCODIGOUSUARIO, DATAHORALCTO = ";
  const char* mensal = "UPDATE EVENTO SET INSSMENSALEMP = :pTipoInc, CODIGOUSUARIO = :pCODIGOUSUARIO, DATAHORALCTO = ";
  const char* dec13 = "UPDATE EVENTO SET INSS13EMP = :pTipoInc, CODIGOUSUARIO = :pCODIGOUSUARIO, DATAHORALCTO = ";
  struct TPasso {
    int Opcao;
    std::string Sql;
  };
  const std::vector<TPasso> passos = {
      {avisoInden, montar(aviso, "05.08")},         {avisoProporc, montar(aviso, "05.17")},
      {dec13Inden, montar(aviso13, "05.13")},       {dec13Proporc, montar(aviso13, "05.18")},
      {maternidade, montar(mensal, "02.04")},       {maternidade, montar(dec13, "04.04")},
      {maternidade, montar(dec13, "05.14")},        {maternidade, montar(dec13, "04.03.01.02")},
      {deducao, montar(mensal, "02.08")},           {deducao, montar(dec13, "04.05")},
      {deducao, montar(dec13, "05.15")},            {deducao, montar(dec13, "04.03.01.03")},
  };
  if (pl::nMessageDlg("Deseja fazer a atualização no banco de dados?", pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("Nenhuma conexão com o banco de dados está aberta");
  con->StartTransaction(1, true, false);
  try {
    for (const TPasso& p : passos)
      if (p.Opcao != -1) pl::ExecutarSQLDireto(p.Sql, pl::VarArrayOf({p.Opcao, con->CodigoUsuario()}));
    pl::nDMSQLDataSet().UpDateValorCampo("OPCAOSISTEMA", "ORDEMEVENTO", pl::Variant("0"), "");
    TnOrdenarEventos ordem;
    ordem.Processar();
    con->Commit(1);
  } catch (const std::exception&) {
    con->RollBack(1);
    pl::nMessageDlg("Erro no processo", pl::mtError, {"OK"});
    return;
  }
  pl::nMessageDlg("Processo concluído", pl::mtInformation, {"OK"});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoEstrAvis13Inden);
