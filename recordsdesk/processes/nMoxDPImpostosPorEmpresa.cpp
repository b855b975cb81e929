/*
 * Merges a payroll period's GPS, FGTS, IRRF, PIS and union debits into one dataset, a row per
 * company and establishment and a column per kind. Executar turns the form parameters into SQL
 * text, runs one grouped query per kind and combines the results in memory; GravarSaidas then
 * writes the dataset out. GPS opens the first rows, the other kinds are added to rows already
 * there or open new ones, and companies without debits come last when asked for.
 */
#include "recordsdesk/processes/nMoxDPImpostosPorEmpresa.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Saidas.h"

using namespace pl;

namespace recordsdesk {

// Executar reads these by alias, so a renamed alias must change there too. A combo box delivers
// the part after the equals sign: Nenhuma=4 arrives as 4. A filled pCodigoGrupoProc makes Executar
// ignore pEmpresas.
const ParamItemDef TnMoxDPImpostosPorEmpresa::Form[] = {
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pListarTodasEmpresas", .Caption = "Listar Empresas sem Valores", .Dicionario = "DICSIMNAO",
     .CtrlType = ntcComboBox, .CtrlNameValues = "Sim=1;Não=0",
     .Hint = "Utilize sim para listar empresas que não possuam nenhum valor", .Requerid = true, .Value = "0",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .Consult = "nkivDCEmpresa",
     .ConsultMultSelect = true, .Hint = "Códigos das Empresas", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pConsiderarFGTS_GRRF", .Caption = "Considerar FGTS GRRF", .Dicionario = "DICSIMNAO",
     .CtrlType = ntcComboBox, .CtrlNameValues = "Sim=1;Não=0", .Hint = "Utilize sim para considerar FGTS GRRF",
     .Requerid = true, .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pConsiderarTiposGPS", .Caption = "Considerar Tipos GPS", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Ambas=0;Pagamento com Retenção Outras Empresas=1;Recebimentos com Retenção=2;Nenhuma=4",
     .Hint = "Utilize para selecionar o tipo de GPS a ser considerado", .Requerid = true, .Value = "0",
     .Tipo = TnTipoValor::Opcao},
};

std::span<const ParamItemDef> TnMoxDPImpostosPorEmpresa::FormParams() const { return Form; }

TnMoxDPImpostosPorEmpresa::TnMoxDPImpostosPorEmpresa() = default;
TnMoxDPImpostosPorEmpresa::~TnMoxDPImpostosPorEmpresa() = default;

void TnMoxDPImpostosPorEmpresa::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.MenuIndex = 99;
  a.CriarMenu = false;
  a.SetControlaDireito(false);
}

std::vector<std::string> TnMoxDPImpostosPorEmpresa::GravarSaidas() {
  std::vector<std::string> r;
  if (ncdsRelatorio) r.push_back(GravarDataSet(*ncdsRelatorio, "TnMoxDPImpostosPorEmpresa"));
  return r;
}

void TnMoxDPImpostosPorEmpresa::Executar() {
  TnDMDovodOroza::Executar();
  // Companies.
  std::string filtro;
  // The filter goes into the debit queries and the company list alike, so each of them needs
  // CODIGOEMPRESA under the alias A. The company list puts it directly after WHERE, hence no
  // leading AND, and 0 = 0 when nothing is selected.
  const std::string grupo = Trim(Param("pCodigoGrupoProc"));
  try {
    if (grupo.empty()) {
      const std::string empresas = Trim(Param("pEmpresas"));
      filtro = empresas.empty() ? "0 = 0 " : FilterInterval("A.CODIGOEMPRESA", empresas, tiNumeric, 0, false) + " ";
    } else {
      // A group that yields no company becomes 0 = 1 and leaves the report empty; without a
      // condition it would list all companies.
      const std::string lista = Trim(EmpresasGrupoCalculo(StrToIntDef(grupo, 0), "", true));
      filtro = (lista.empty() ? std::string("0 = 1") : FilterInterval("A.CODIGOEMPRESA", lista, tiNumeric, 0, false)) + " ";
    }
  } catch (const EnParam&) {
    throw;
  } catch (const std::exception& e) {
    throw EnParam("pEmpresas", e.what());
  }
  std::string tipos;
  // Choice 1 leaves out TipoGPS 4, choice 2 leaves out 3 and choice 4 both; 0 or blank adds no
  // condition.
  switch (StrToIntDef(Trim(Param("pConsiderarTiposGPS")), 0)) {
    case 1: tipos = " and (A.TipoGPS <> 4) "; break;
    case 2: tipos = " and (A.TipoGPS <> 3) "; break;
    case 4: tipos = " and (A.TipoGPS <> 3 and A.TipoGPS <> 4) "; break;
    default: break;
  }
  // Only variation 71 of tax 9000 is dropped, and only for the answer 0; a blank answer counts as
  // 1.
  const std::string grrf = StrToIntDef(Trim(Param("pConsiderarFGTS_GRRF")), 1) == 0
                               ? " and ((A.CodigoImposto=9000 and A.VariacaoImposto<>71) or (A.CodigoImposto<>9000))"
                               : "";
  const Variant inicio = Variant::FromDate(DateOf(Item("pDataInicial").GetAsDate()));
  const Variant final = Variant::FromDate(DateOf(Item("pDataFinal").GetAsDate()));
  const Variant datas = VarArrayOf({inicio, final});
  // The result columns are read by position in novaLinha and somar: company, name, establishment,
  // name, total. The WHERE tests on A discard establishments without a debit in spite of the LEFT
  // JOIN, so companies with none must come from the separate list below. The text in condicoes
  // must bring its own leading and.
  auto debitos = [&](const std::string& tabela, const std::string& juncao, const std::string& condicoes) {
    return ExecutarSQL(
        "SELECT EMPRESA.CODIGOEMPRESA, EMPRESA.NOMEEMPRESA, ESTAB.CODIGOESTAB, ESTAB.NOMEESTAB, CAST(SUM(A.VALORDEBITO) "
        "AS NUMERIC(16,2)) AS INSS FROM EMPRESA JOIN ESTAB ON ESTAB.CODIGOEMPRESA = EMPRESA.CODIGOEMPRESA LEFT JOIN " +
            tabela + " A ON A.CODIGOEMPRESA = EMPRESA.CODIGOEMPRESA AND A.CODIGOESTAB = ESTAB.CODIGOESTAB " + juncao +
            "WHERE A.DATALCTOCTR BETWEEN :pINICIO AND :pFINAL AND A.FORMADEBITO IN (0, 2) AND " + filtro + condicoes +
            " GROUP BY EMPRESA.CODIGOEMPRESA, EMPRESA.NOMEEMPRESA, ESTAB.CODIGOESTAB, ESTAB.NOMEESTAB ORDER BY 1, 3",
        datas);
  };
  const std::string imposto = "JOIN IMPOSTO I ON I.CODIGOIMPOSTO = A.CODIGOIMPOSTO AND I.VARIACAOIMPOSTO = A.VARIACAOIMPOSTO ";
  auto gps = debitos("DEBITOGPS", "", tipos + " and A.CHAVEORIGEM IN ('MOX-GPS(EMP)', 'MOX-GPS(FUNC)')");
  auto fgts = debitos("DEBITOFGTS", "", grrf + " and A.CHAVEORIGEM = 'MOX-FGTS'");
  auto irrf = debitos("DEBITOFEDERAL", imposto, " and A.CHAVEORIGEM LIKE 'MOX-IRRF%' and I.CODIGOGRUPOIMPOSTO = '1.02'");
  auto pis = debitos("DEBITOFEDERAL", imposto, " and A.CHAVEORIGEM = 'MOX-PIS' and I.CODIGOGRUPOIMPOSTO = '1.06'");
  auto sind = debitos("DEBITOSINDICAL", imposto, " and A.CHAVEORIGEM = 'MOX-GRCS(FUNC)' and I.CODIGOGRUPOIMPOSTO = '4.03'");
  // The first four columns match those of the debit queries, so novaLinha can read them too.
  // Values are bound in the order in which the parameter names first appear; here :pFINAL precedes
  // :pINICIO, hence the swapped pair.
  auto empresas = ExecutarSQL(
      "SELECT A.CODIGOEMPRESA, A.NOMEEMPRESA, ESTAB.CODIGOESTAB, ESTAB.NOMEESTAB FROM EMPRESA A JOIN CFGEMPRESAMOX CE ON "
      "CE.CODIGOEMPRESA = A.CODIGOEMPRESA JOIN CFGESTABMOX CS ON CS.CODIGOEMPRESA = A.CODIGOEMPRESA JOIN ESTAB ON "
      "ESTAB.CODIGOEMPRESA = A.CODIGOEMPRESA WHERE " +
          filtro +
          " AND (ESTAB.DATAINICIOATIV <= :pFINAL OR ESTAB.DATAENCERATIV IS NULL OR ESTAB.DATAENCERATIV >= :pINICIO) "
          "ORDER BY 1, 3",
      VarArrayOf({final, inicio}));

  // Built on the first run and emptied on later ones. FindKey and the search for a company's first
  // row both depend on this index.
  if (!ncdsRelatorio) {
    ncdsRelatorio = std::make_unique<TnClientDataSet>();
    auto& d = *ncdsRelatorio;
    d.SetName("Relatorio");
    d.AddField("CodigoEmpresa", ftInteger);
    d.AddField("NomeEmpresa", ftString, 50);
    d.AddField("CodigoEstab", ftInteger);
    d.AddField("NomeEstab", ftString, 45);
    for (const char* c : {"GPS", "FGTS", "IRRF", "PIS", "SIND"}) d.AddField(c, ftFloat);
    d.CreateDataSet();
    d.SetIndexFieldNames("CodigoEmpresa;CodigoEstab");
  }
  auto& d = *ncdsRelatorio;
  d.EmptyDataSet();
  // The value columns start at 0 so that somar can add to them; a null campo leaves them all at 0.
  auto novaLinha = [&](TnClientDataSet& q, const char* campo, double valor) {
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(q.Fields(0)->AsInteger());
    d.FieldByName("NomeEmpresa")->SetAsString(Copy(q.Fields(1)->AsString(), 1, 50));
    d.FieldByName("CodigoEstab")->SetAsInteger(q.Fields(2)->AsInteger());
    d.FieldByName("NomeEstab")->SetAsString(Copy(q.Fields(3)->AsString(), 1, 45));
    for (const char* c : {"GPS", "FGTS", "IRRF", "PIS", "SIND"}) d.FieldByName(c)->SetAsFloat(0);
    if (campo) d.FieldByName(campo)->SetAsFloat(valor);
    d.Post();
  };
  // The first row of a company in index order (its lowest establishment).
  auto linhaDaEmpresa = [&](int empresa) {
    for (d.First(); !d.Eof(); d.Next())
      if (d.FieldByName("CodigoEmpresa")->AsInteger() == empresa) return true;
    return false;
  };
  // With porEstab the amount goes to the establishment's own row, otherwise to the company's first
  // row. If company 7 has rows for establishments 1 and 2, IRRF of 100 for the first and 50 for
  // the second both end in row 1, as 150.
  auto somar = [&](TnClientDataSet& q, const char* campo, bool porEstab) {
    for (q.First(); !q.Eof(); q.Next()) {
      const double v = q.Fields(4)->IsNull() ? 0 : q.Fields(4)->AsFloat();
      const bool achou = porEstab ? d.FindKey({q.Fields(0)->AsVariant(), q.Fields(2)->AsVariant()})
                                  : linhaDaEmpresa(q.Fields(0)->AsInteger());
      if (achou) {
        d.Edit();
        d.FieldByName(campo)->SetAsFloat(d.FieldByName(campo)->AsFloat() + v);
        d.Post();
      } else {
        novaLinha(q, campo, v);
      }
    }
  };
  // The dataset is still empty, so GPS lines can open rows without a search. FGTS must come before
  // IRRF and PIS: it may open a lower establishment, which then becomes the row that receives
  // them.
  for (gps->First(); !gps->Eof(); gps->Next()) novaLinha(*gps, "GPS", gps->Fields(4)->IsNull() ? 0 : gps->Fields(4)->AsFloat());
  somar(*fgts, "FGTS", true);
  somar(*irrf, "IRRF", false);
  somar(*pis, "PIS", false);
  somar(*sind, "SIND", true);
  // The first line of a missing company opens its row; the following establishments of that
  // company then find it and add nothing.
  if (Trim(Param("pListarTodasEmpresas")) == "1")
    for (empresas->First(); !empresas->Eof(); empresas->Next())
      if (!linhaDaEmpresa(empresas->Fields(0)->AsInteger())) novaLinha(*empresas, nullptr, 0);
  d.First();
}

PL_REGISTER_CLASS(TnMoxDPImpostosPorEmpresa);

}  // namespace recordsdesk
