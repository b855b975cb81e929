#include "staffdesk/events/nMoxDPGerarValorLucro.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/GravarCDS.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

using pl::Variant;

namespace {
constexpr int kOrigemLucro = 1;
int Positivo(const std::string& t) {
  const int v = pl::StrToIntDef(pl::Trim(t), 0);
  return v > 0 ? v : 0;
}
int Dias(const pl::TnClientDataSet& c, const char* f) {
  const pl::TField* x = c.FieldByName(f);
  return x->IsNull() ? 0 : x->AsInteger();
}
}  // namespace

const pl::ParamItemDef TnMoxDPGerarValorLucro::Form[] = {
    {.Alias = "pCodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Hint = "Código do Perído de Cálculo", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Consult = "nKivDCEmpresa",
     .ConsultFields = "CodigoEmpresa", .Hint = "Código da Empresa", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pAno", .Caption = "Ano", .Dicionario = "DICANO", .Hint = "Informe o Ano"},
    {.Alias = "pCodigoEvento", .Caption = "Evento", .Dicionario = "CODIGOEVENTO", .Consult = "nMoxDCEvento",
     .ConsultFields = "CodigoEvento", .Hint = "Código do Evento", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pValorMensal", .Caption = "Valor", .Dicionario = "DICVALOR", .Hint = "Informe o valor"},
};

void TnMoxDPGerarValorLucro::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Gerar Valor Lucro");
  a.MenuIndex = 1;
}

std::span<const pl::ParamItemDef> TnMoxDPGerarValorLucro::FormParams() const { return Form; }

void TnMoxDPGerarValorLucro::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Gerar Valores Lucros Quorte";
  form.CriarLabel("LblRegras", TextoRegras(), "clRed");
}

// The rules of the generation above the panel: five lines, the first four
// filled with blanks to 135 characters.
std::string TnMoxDPGerarValorLucro::TextoRegras() {
  const char* linhas[] = {
      "Abaixo são relacionados os itens avaliados para a geração dos valores. Onde menciona-se AAAA é o ano "
      "informado.",
      "Busca os funcionários não demitidos e antes de 31.12.AAAA.",
      "O período de experiência deve ter se encerrado até 30.12.AAAA.",
      "Quando admitido antes de AAAA, recebe o valor informado.",
      "Se admitido durante AAAA, o valor é dividido por 12 e multiplicado pelo meses a partir da admissão. Ex: "
      "15.08.AAAA será VALOR / 12 * 5."};
  std::string texto;
  for (int i = 0; i < 4; ++i) texto += pl::PreencherDireita(linhas[i], 135) + "\r\n";
  return texto + linhas[4];
}

void TnMoxDPGerarValorLucro::Executar() {
  pl::TnDMDovodOroza::Executar();
  const int empresa = Positivo(Param("pCodigoEmpresa"));
  const int periodo = Positivo(Param("pCodigoPerCalculo"));
  const int evento = Positivo(Param("pCodigoEvento"));
  const double valor = Item("pValorMensal").GetAsFloat();
  pl::TDateTime primeiro = 0, ultimo = 0;
  const int ano = Positivo(Param("pAno"));
  if (ano > 1899) {
    primeiro = pl::EncodeDate(ano, 1, 1);
    ultimo = pl::EncodeDate(ano, 12, 31);
  }

  pl::TnClientDataSet linhas("EventoVariavel");
  linhas.AddField("CodigoEmpresa", pl::ftInteger);
  linhas.AddField("CodigoPerCalculo", pl::ftInteger);
  linhas.AddField("Seq", pl::ftSmallint);
  linhas.AddField("CodigoFuncContr", pl::ftInteger);
  linhas.AddField("CodigoEvento", pl::ftInteger);
  linhas.AddField("ValorEvento", pl::ftFloat);
  linhas.AddField("OrigemDado", pl::ftInteger);
  linhas.AddField("CodigoOutEmp", pl::ftInteger);
  linhas.AddField("CodigoCentroCusto", pl::ftFloat);
  linhas.AddField("ReferEvento", pl::ftFloat);
  linhas.AddField("BuscarUltValorCalc", pl::ftString, 1);
  linhas.CreateDataSet();
  linhas.SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO;SEQ;CodigoFuncContr;CODIGOEVENTO");

  // An empty year admits nobody.
  if (ultimo != 0) {
    auto cur = pl::ExecutarSQL(pl::Format(pl::PegarSQL("GerarValorLucro01"),
                                          {Variant(pl::DataParaSQL(ultimo)), Variant(pl::InteiroParaSQL(empresa))}));
    for (cur->First(); !cur->Eof(); cur->Next()) {
      const pl::TDateTime adm = pl::DateOf(cur->FieldByName("DATAADM")->AsDateTime());
      const int exp = Dias(*cur, "DIACONTREXP"), prorrog = Dias(*cur, "DIAPRORROGCONTREXP");
      // The last day of the experience period.
      pl::TDateTime fimExp = adm;
      if (prorrog >= 1)
        fimExp = adm + exp + prorrog - 1;
      else if (exp >= 1)
        fimExp = adm + exp - 1;
      double montante = 0;
      if (fimExp < ultimo)
        montante = adm < primeiro ? valor : pl::RoundValor(valor / 12 * (13 - pl::MonthOf(adm)), 2);
      if (montante <= 0) continue;
      linhas.AppendRecord({Variant(empresa), Variant(periodo), Variant(1), cur->FieldByName("CODIGOFUNCCONTR")->AsVariant(),
                           Variant(evento), Variant(montante), Variant(kOrigemLucro), Variant::Null(), Variant::Null(),
                           Variant(0.0), Variant("0")});
    }
  }
  // One transaction: a failure writes nothing and is not announced as done.
  if (!linhas.IsEmpty())
    pl::GravarCDS(linhas, "EventoVariavel", "CodigoEmpresa;CodigoPerCalculo;Seq;CodigoFuncContr;CodigoEvento;", true,
                  true, false, false, true, nullptr, nullptr, 1);
  Msg(pl::mtConfirmation, "Concluído");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerarValorLucro);
