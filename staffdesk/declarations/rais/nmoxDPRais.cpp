/*
 * Writes the RAIS text file of one base year from stored rows: RAISREG1 holds the establishments,
 * RAISREG2 their employees. The form methods seed the parameters, switch the fields that depend on
 * one another and refuse bad input before Executar runs. Executar loads both tables into memory,
 * ties employees to establishments through an index, builds the header, then writes record 0, a
 * record 1 per chosen establishment followed by its records 2, and record 9. One running sequence
 * numbers these records, and the delivery marks are updated along the way in a transaction
 * committed after the file is concluded. Warnings gather in two lists shown on success and failure
 * alike.
 */
#include "staffdesk/declarations/rais/nmoxDPRais.h"

#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "platform/brand/ExcluiSimb.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/declarations/rais/RaisRegistros.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The Alias is the key by which Param, Item and Inteiro read a value below, and a combo yields the
// part after "=", so "Positiva=2" is tested as "2". Changing an alias or a value here means
// changing the comparisons in npqDovodOrozaParamChange, ValidarDado and Executar too.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pTipoArquivo", .Caption = "Tipo Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Genérico=2", .Hint = "Informe o tipo do arquivo a ser gerado", .Value = "1",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "AnoBase", .Caption = "Ano Base", .Dicionario = "DICANO", .Hint = "Ano base para geração do arquivo",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "TipoRais", .Caption = "Tipo Rais", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Negativa=1;Positiva=2", .Tipo = TnTipoValor::Opcao},
    {.Alias = "RetifDecl", .Caption = "Retificação da declaração", .Dicionario = "DICSIMNAO",
     .Hint = "Retificação da declaração da Rais"},
    {.Alias = "pCREA", .Caption = "CREA", .Dicionario = "DICNUMERICO", .Hint = "CREA a ser retificado",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "DataRetif", .Caption = "Data da retificação", .Dicionario = "DICDATA", .Hint = "Data da retificação",
     .Tipo = TnTipoValor::Data},
    {.Alias = "DataGerac", .Caption = "Data de Geração", .Dicionario = "DICDATA", .Hint = "Data de geração do arquivo",
     .Tipo = TnTipoValor::Data},
    {.Alias = "pGerar", .Caption = "Gerar Declaração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não Enviadas=0;Enviadas=1;Todas=2", .Value = "0", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pGerarObrigadas", .Caption = "Gerar grupo 1 e 2 eSocial", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não =0;Sim=1", .Hint = "Gerar grupo 1 e 2 eSocial", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pGerarMatriculaCateSocial", .Caption = "Gerar Matricula e Cat. eSocial ", .Dicionario = "dicSimNao"},
    {.Alias = "pConsidEntregue", .Caption = "Considerar Geradas como Entregue", .Dicionario = "DICSIMNAO",
     .Hint = "Considera as declarações geradas como entregue."},
    {.Alias = "pGerarConferencia", .Caption = "Gerar para conferência", .Dicionario = "DICSIMNAO",
     .Hint = "A partir do ano base 2023 a RAIS é obtida do eSocial: gera o arquivo apenas para conferência."},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .CaptionSeparador = "Filtros",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas que serão geradas a RAIS.", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultFields = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Códigos do Contrato dos Funcionários", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "PastaArq", .Caption = "Pasta Geração Arquivo", .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta para geração do arquivo", .Tipo = TnTipoValor::Texto},
    {.Alias = "pResponsavel", .Caption = "Responsável", .Dicionario = "CODIGOCONT", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pResponsavelCPF", .Caption = "Responsável(CPF)", .Dicionario = "CODIGOCONT",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDiretorioSalvar", .Dicionario = "DICDIRETORIO", .Visible = false, .Tipo = TnTipoValor::Texto},
};

// Suffixes of the monthly columns, in calendar order: index 1 reads REMUNFEV and HORASTRABFEV into
// Remun[1] and HorasTrab[1].
const char* const kMeses[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// The readers below turn a null column into 0 or empty text, so a loaded row no longer tells null
// from zero. Where that difference matters, as in Sindicato or for a required birth date, Nulo is
// asked first.
bool Nulo(const pl::TnClientDataSet& ds, const char* c) { return ds.FieldByName(c)->IsNull(); }
std::int64_t I64(const pl::TnClientDataSet& ds, const char* c) {
  return Nulo(ds, c) ? 0 : ds.FieldByName(c)->AsLargeInt();
}
int I(const pl::TnClientDataSet& ds, const char* c) { return Nulo(ds, c) ? 0 : ds.FieldByName(c)->AsInteger(); }
double F(const pl::TnClientDataSet& ds, const char* c) { return Nulo(ds, c) ? 0 : ds.FieldByName(c)->AsFloat(); }
std::string S(const pl::TnClientDataSet& ds, const char* c) {
  return Nulo(ds, c) ? std::string() : ds.FieldByName(c)->AsString();
}
// A null date becomes 0, which the employee loop later recognises with "> 0" to list a missing
// birth or admission date.
pl::TDateTime D(const pl::TnClientDataSet& ds, const char* c) {
  return Nulo(ds, c) ? 0 : ds.FieldByName(c)->AsDateTime();
}
// A union inscription: a whole number, never empty.
std::int64_t Sindicato(const pl::TnClientDataSet& ds, const char* c, const std::string& onde) {
  // Only null is refused; a stored 0 passes. The exception ends the whole run, not just this row,
  // and comes while the tables are still being loaded, before the file is opened.
  if (Nulo(ds, c))
    throw pl::Exception(onde + ": a inscrição do sindicato (" + c + ") não está preenchida. Arquivo não gerado.");
  return ds.FieldByName(c)->AsLargeInt();
}
// The digits of a text as a number; 0 when it has none (or too many).
std::int64_t Digitos(const std::string& texto) {
  std::int64_t n = 0;
  // Going through a number also drops leading zeros: "041" gives 41. The area code in Executar
  // counts on this when it keeps the first two digits.
  const std::string d = pl::LimparStrToInteger(texto);
  return !d.empty() && pl::TryStrToInt64(d, n) ? n : 0;
}
// Accents are removed before the upper-casing, so the result does not depend on how UpperCase
// treats accented letters. The cleaning switches differ from those of TextoEndereco, so the two
// are not interchangeable.
std::string TextoResponsavel(const std::string& s) {
  return pl::LimparString(pl::UpperCase(pl::LimparString(pl::LimparAcentuacao(s), false, true, false)), false,
                          false, false);
}
std::string TextoEndereco(const std::string& s) {
  return pl::LimparString(pl::UpperCase(pl::LimparAcentuacao(s)), false, true, false);
}

// Identifies an establishment within one base year; the year is left out because both queries are
// limited to a single ANOBASE. The member order matters, since the keys are built with plain brace
// lists.
struct TChave {
  int empresa;
  std::int64_t inscr;
  std::string prefixo;
  // A later member is compared only when the earlier ones are equal, which gives std::map the
  // strict order it needs. A member added to the key must be added here, or two different
  // establishments would share one entry.
  bool operator<(const TChave& o) const {
    if (empresa != o.empresa) return empresa < o.empresa;
    if (inscr != o.inscr) return inscr < o.inscr;
    return prefixo < o.prefixo;
  }
};

}  // namespace

TnmoxDPRais::TnmoxDPRais() = default;
TnmoxDPRais::~TnmoxDPRais() = default;

void TnmoxDPRais::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("RAIS");
  a.MenuIndex = 40;
}

std::span<const pl::ParamItemDef> TnmoxDPRais::FormParams() const { return kForm; }

// Base year 2022 gives RAIS2022.TXT in the normal layout and RAISGen2022.TXT in the generic one,
// so the two do not overwrite each other in the same folder.
std::string TnmoxDPRais::NomeArquivo(const std::string& pasta, int anoBase, bool generico) {
  return CaminhoDeclaracao(pasta, std::string("RAIS") + (generico ? "Gen" : "") + std::to_string(anoBase) + ".TXT");
}

void TnmoxDPRais::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDeclaracao::DepoisConfigurar(form);
  form.Caption = "RAIS";
  SetControlValues("RetifDecl", "");
  // Called directly so that the date and CREA fields start out disabled, whether or not setting
  // the value raises the change event.
  npqDovodOrozaParamChange(Item("RetifDecl"));
  // The declaration is about a finished year: opened in 2022, the form proposes 2021.
  SetControlValues("AnoBase", std::to_string(pl::YearOf(pl::Now()) - 1));
  SetControlValues("pTipoArquivo", "1");
  // FPastaUltima is filled by Executar once the folder could be prepared, so the last usable
  // folder is offered again.
  if (!FPastaUltima.empty()) SetControlValues("PastaArq", FPastaUltima);
  SetControlValues("DataGerac", pl::FormatDateTime("dd/mm/yyyy", pl::Now()));
  AjustarEmpresasPeloGrupo(true);
}

void TnmoxDPRais::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamChange(item);
  if (pl::SameText(item.Alias, "TipoRais")) {
    // An empty kind counts as not positive here, so the contract filter is closed, while Executar
    // takes an empty kind as both negative and positive.
    const bool positiva = Param("TipoRais").find('2') != std::string::npos;
    EdEnabledField("Funcs", positiva);
    // Clearing is needed besides disabling, because Executar applies whatever "Funcs" holds
    // without looking at the kind again.
    if (!positiva) SetControlValues("Funcs", "");
  } else if (pl::SameText(item.Alias, "RetifDecl")) {
    const bool retif = pl::Trim(Param("RetifDecl")) == "1";
    EdEnabledField("DataRetif", retif);
    EdEnabledField("pCREA", retif);
    // Only the date is cleared. The CREA text stays, but Executar reads either field only when the
    // rectification is "1".
    if (!retif) SetControlValues("DataRetif", "");
  } else if (pl::SameText(item.Alias, "CodigoGrupoProc")) {
    AjustarEmpresasPeloGrupo(true);
  }
}

void TnmoxDPRais::Refresh() {
  TnDMDeclaracao::Refresh();
  AjustarEmpresasPeloGrupo(false);
}

// The first failed check throws with the parameter it concerns, so the order here is the order in
// which the clerk meets the messages. Executar relies on these checks, for example when it reads
// "DataGerac" as a date without testing it.
void TnmoxDPRais::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  // 2003 is the first year accepted.
  if (Inteiro("AnoBase") <= 2002) throw pl::EnParam(Item("AnoBase"), "Ano base deve ser maior que 2002!");
  if (pl::Trim(Param("DataGerac")).empty())
    throw pl::EnParam(Item("DataGerac"), pl::Format("Data %0:s deve ser uma data válida!", {"de Geração"}));
  if (pl::Trim(Param("RetifDecl")) == "1" && pl::Trim(Param("DataRetif")).empty())
    throw pl::EnParam(Item("DataRetif"), pl::Format("Data %0:s deve ser uma data válida!", {"de Retificação"}));
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
  // From kAnoRaisPeloESocial on, the file is produced only when the clerk has expressly asked for
  // it as a check.
  if (Inteiro("AnoBase") >= kAnoRaisPeloESocial && pl::Trim(Param("pGerarConferencia")) != "1")
    throw pl::EnParam(Item("pGerarConferencia"),
                      AvisoESocialRais(Inteiro("AnoBase")) +
                          " Para gerar o arquivo assim mesmo, para conferência, marque \"Gerar para conferência\".");
  // The person must exist with TIPOINSCR 1, since Executar copies that row's INSCRFEDERAL into the
  // header as the CPF. A null type reads as 0 and is refused as well.
  auto cpf = pl::ExecutarSQL("SELECT C.TIPOINSCR FROM CONTADOR C WHERE C.CODIGOCONT = :CODIGOCONT",
                             pl::VarArrayOf({Inteiro("pResponsavelCPF")}));
  cpf->First();
  if (cpf->Eof() || I(*cpf, "TIPOINSCR") != 1)
    throw pl::EnParam(Item("pResponsavelCPF"), "Responsável(CPF) inválido!");
}

void TnmoxDPRais::Executar() {
  TnDMDeclaracao::Executar();
  // Both lists are declared outside the try block so that the catch at the end can still show
  // them: problemas takes the problems of the rows and the final confirmation, grupos the
  // companies left out because of their eSocial group.
  pl::TnAviso problemas(GetMsgTreeLista());
  pl::TnAviso grupos(GetMsgTreeLista());
  auto listar = [&] {
    grupos.Listar();
    problemas.Listar();
  };
  try {
    const std::string pasta = Param("PastaArq");
    CriarPastaDeclaracao(pasta);
    // Remembered only after CriarPastaDeclaracao returned, so a folder that could not be prepared
    // is not offered next time.
    FPastaUltima = pasta;

    const std::string tipoRais = pl::Trim(Param("TipoRais"));
    // Anything other than "1" or "2", including an empty choice, becomes Nenhuma, which lets both
    // kinds of establishment into the file.
    const TnRaisTipoDeclaracao declaracao = tipoRais == "1"   ? TnRaisTipoDeclaracao::Negativa
                                            : tipoRais == "2" ? TnRaisTipoDeclaracao::Positiva
                                                              : TnRaisTipoDeclaracao::Nenhuma;
    const TnRaisTipoArquivo tipoArquivo =
        pl::StrToIntDef(pl::Trim(Param("pTipoArquivo")), 1) == 2 ? TnRaisTipoArquivo::Generico : TnRaisTipoArquivo::Normal;
    const int anoBase = Inteiro("AnoBase");
    const int responsavel = Inteiro("pResponsavel");
    {
      // Only the existence of the responsible is checked here, so a wrong code fails before the
      // tables are loaded; the data itself comes later from RaisTipo0.
      auto r = pl::ExecutarSQL("SELECT C.CODIGOCONT, C.TIPOINSCR FROM CONTADOR C WHERE C.CODIGOCONT = :CODIGOCONT",
                               pl::VarArrayOf({responsavel}));
      r->First();
      if (r->Eof()) throw pl::Exception(pl::Format("Falta informar o responsável pela entrega %0:s!", {"da RAIS"}));
    }
    const std::string funcs = pl::Trim(Param("Funcs"));
    // Narrows the employee rows only. The establishments are loaded all the same, whichever
    // contracts are chosen.
    const std::string filtroContratos = funcs.empty() ? std::string() : pl::FilterInterval("R2.CODIGOFUNCCONTR", funcs);
    // The same path serves to write the file, to delete it if the commit fails and to report it at
    // the end.
    const std::string caminho = NomeArquivo(pasta, anoBase, tipoArquivo == TnRaisTipoArquivo::Generico);
    // The heading comes with the first problem: none, no empty heading.
    auto problema = [&]() -> pl::TnAviso& {
      problemas.AddTituloMensagem("Empresas com Problemas na Geração da Rais", pl::ntMsgConfirmacao);
      return problemas;
    };

    // The establishments of the base year and, under each, its employee rows.
    const std::string gerar = pl::Trim(Param("pGerar"));
    const std::string filtroEmpresas = pl::FilterInterval("R.CODIGOEMPRESA", EmpresasDaSelecao());
    // pGerar "2" adds no condition, "1" asks for rows marked delivered, and any other value, empty
    // included, asks for those not delivered. The ORDER BY fixes the order of the file and so
    // which establishment counts as first for the header and last for the trailer.
    std::string sql1 =
        "SELECT R.* FROM RAISREG1 R WHERE R.ANOBASE = :ANOBASE" +
        std::string(gerar == "2" ? "" : " AND R.ENTREGUE = " + pl::ValorParaSQL(gerar == "1" ? "1" : "0")) +
        filtroEmpresas + " ORDER BY R.CODIGOEMPRESA, R.INSCRESTAB, R.PREFIXOESTAB";
    auto cur1 = pl::ExecutarSQL(sql1, pl::VarArrayOf({anoBase}));
    std::vector<TRaisEstab> estabs;
    // Holds positions in estabs rather than pointers, because push_back may move the elements to
    // new memory while the vector grows.
    std::map<TChave, std::size_t> indice;
    for (cur1->First(); !cur1->Eof(); cur1->Next()) {
      TRaisEstab e;
      TReg1& r = e.r;
      r.CodigoEmpresa = I(*cur1, "CODIGOEMPRESA");
      r.InscrEstab = I64(*cur1, "INSCRESTAB");
      r.PrefixoEstab = S(*cur1, "PREFIXOESTAB");
      r.InscrCaepf = S(*cur1, "INSCRCAEPF");
      r.NomeEstab = S(*cur1, "NOMEESTAB");
      r.EnderEstab = S(*cur1, "ENDERESTAB");
      r.NumeroEnder = I(*cur1, "NUMEROENDER");
      r.ComplEnder = S(*cur1, "COMPLENDER");
      r.Bairro = S(*cur1, "BAIRRO");
      r.Cep = I(*cur1, "CEP");
      r.CodigoMunicRais = I(*cur1, "CODIGOMUNICRAIS");
      r.NomeMunic = S(*cur1, "NOMEMUNIC");
      r.SiglaEstado = S(*cur1, "SIGLAESTADO");
      r.DDDFone = I(*cur1, "DDDFONE");
      r.NumeroFone = I(*cur1, "NUMEROFONE");
      r.EMail = S(*cur1, "EMAIL");
      r.AtivFederal = I(*cur1, "ATIVFEDERAL");
      r.NaturJuridica = I(*cur1, "NATURJURIDICA");
      r.Propriet = static_cast<std::uint8_t>(I(*cur1, "PROPRIET"));
      r.MesDataBase = static_cast<std::uint8_t>(I(*cur1, "MESDATABASE"));
      r.TipoInscr = I(*cur1, "TIPOINSCR");
      r.CEIVincCNPJ = I64(*cur1, "CEIVINCCNPJ");
      r.PorteEmp = static_cast<std::uint8_t>(I(*cur1, "PORTEEMP"));
      r.OptanteSimples = static_cast<std::uint8_t>(I(*cur1, "OPTANTESIMPLES"));
      r.ParticPAT = I(*cur1, "PARTICPAT");
      r.PorcServProp = I(*cur1, "PORCSERVPROP");
      r.PorcAdmCozinha = I(*cur1, "PORCADMCOZINHA");
      r.PorcRefConv = I(*cur1, "PORCREFCONV");
      r.PorcRefTransp = I(*cur1, "PORCREFTRANSP");
      r.PorcCestaAlim = I(*cur1, "PORCCESTAALIM");
      r.PorcAlimConv = I(*cur1, "PORCALIMCONV");
      r.EncerAtiv = static_cast<std::uint8_t>(I(*cur1, "ENCERATIV"));
      r.DataEncer = D(*cur1, "DATAENCER");
      // Taken after the identifying columns are in place, so that a missing union inscription
      // below can be reported with its establishment.
      const std::string onde = e.Descricao();
      r.InscrFedMensSind = Sindicato(*cur1, "INSCRFEDMENSSIND", onde);
      r.ValorMensSind = F(*cur1, "VALORMENSSIND");
      r.InscrFedContrSind = Sindicato(*cur1, "INSCRFEDCONTRSIND", onde);
      r.ValorContrSind = F(*cur1, "VALORCONTRSIND");
      r.InscrFedTaxaAssist = Sindicato(*cur1, "INSCRFEDTAXAASSIST", onde);
      r.ValorTaxaAssist = F(*cur1, "VALORTAXAASSIST");
      r.InscrFedCustConfed = Sindicato(*cur1, "INSCRFEDCUSTCONFED", onde);
      r.ValorCustConfed = F(*cur1, "VALORCUSTCONFED");
      e.InscrFedCentralRecolhSind = I64(*cur1, "INSCRFEDCENTRALRECOLHSIND");
      r.Sindicalizada = static_cast<std::uint8_t>(I(*cur1, "SINDICALIZADA"));
      r.TipoControlePonto = S(*cur1, "TIPOCONTROLEPONTO");
      r.CentralRecolhSind = static_cast<std::uint8_t>(I(*cur1, "CENTRALRECOLHSIND"));
      // The current size is the position the element is about to get: 0 for the first row. This
      // must come before the push_back, since r refers into e and e is moved from there.
      indice[{r.CodigoEmpresa, r.InscrEstab, r.PrefixoEstab}] = estabs.size();
      estabs.push_back(std::move(e));
    }
    cur1.reset();
    {
      // The contract filter applies here but the delivery condition does not, so this query can
      // return employees of establishments that were not loaded. The order by PISPASEP and then by
      // date keeps rows with the same PISPASEP together within an establishment. The alias
      // DEFICFISICO is the name under which the loop reads DEFFISICA.
      const std::string sql2 =
          "SELECT R2.*, R2.DEFFISICA AS DEFICFISICO FROM RAISREG2 R2 WHERE R2.ANOBASE = :ANOBASE" +
          pl::FilterInterval("R2.CODIGOEMPRESA", EmpresasDaSelecao()) + filtroContratos +
          " ORDER BY R2.CODIGOEMPRESA, R2.INSCRESTAB, R2.PREFIXOESTAB, R2.PISPASEP, R2.DATAADMTRANSF,"
          " R2.CODIGOFUNCCONTR, R2.SEQ";
      auto c = pl::ExecutarSQL(sql2, pl::VarArrayOf({anoBase}));
      for (c->First(); !c->Eof(); c->Next()) {
        auto it = indice.find({I(*c, "CODIGOEMPRESA"), I64(*c, "INSCRESTAB"), S(*c, "PREFIXOESTAB")});
        // Skips an employee whose establishment the first query left out, for example one already
        // delivered when only undelivered ones are asked for.
        if (it == indice.end()) continue;
        TRaisEstab& e = estabs[it->second];
        TReg2& f = e.r.GetReg2(e.r.AddReg2());
        f.CodigoFuncContr = I(*c, "CODIGOFUNCCONTR");
        f.Seq = I(*c, "SEQ");
        const std::string onde = e.Descricao() + ", contrato " + std::to_string(f.CodigoFuncContr);
        // A PIS/PASEP or CPF number has 11 digits, at most 99,999,999,999, well under the 2^53 up
        // to which a double holds whole numbers exactly. The detour through I64 turns null into 0.
        f.PisPasep = static_cast<double>(I64(*c, "PISPASEP"));
        f.NomeEmpreg = S(*c, "NOMEEMPREG");
        f.DataNasc = D(*c, "DATANASC");
        f.Nacionalidade = I(*c, "NACIONALIDADE");
        f.AnoChegada = I(*c, "ANOCHEGADA");
        f.GrauInstr = I(*c, "GRAUINSTR");
        f.CPFEmpreg = static_cast<double>(I64(*c, "CPFEMPREG"));
        f.CTPSNumeroSerie = S(*c, "CTPSNUMEROSERIE");
        f.DataAdmTransf = D(*c, "DATAADMTRANSF");
        f.TipoAdmRais = static_cast<std::uint8_t>(I(*c, "TIPOADMRAIS"));
        f.SalarioContr = F(*c, "SALARIOCONTR");
        f.HorasSem = static_cast<std::uint8_t>(I(*c, "HORASSEM"));
        f.CBO = S(*c, "CBO");
        f.CodigoDeslig = static_cast<std::uint8_t>(I(*c, "CODIGODESLIG"));
        f.DataDeslig = D(*c, "DATADESLIG");
        for (int m = 0; m < 12; ++m) {
          f.Remun[m] = F(*c, ("REMUN" + std::string(kMeses[m])).c_str());
          f.HorasTrab[m] = I(*c, ("HORASTRAB" + std::string(kMeses[m])).c_str());
        }
        f.Adto13 = F(*c, "ADTO13");
        f.MesAdto13 = static_cast<std::uint8_t>(I(*c, "MESADTO13"));
        f.ParcFinal13 = F(*c, "PARCFINAL13");
        f.MesParcelaFinal13 = static_cast<std::uint8_t>(I(*c, "MESPARCELAFINAL13"));
        f.RacaCor = static_cast<std::uint8_t>(I(*c, "RACACOR"));
        f.DefFisica = I(*c, "DEFICFISICO");
        f.Alvara = I(*c, "ALVARA");
        f.AvisoInden = F(*c, "AVISOINDEN");
        f.Sexo = I(*c, "SEXO");
        f.PrimAfast = I(*c, "PRIMAFAST");
        f.InicPrimAfast = D(*c, "INICPRIMAFAST");
        f.FimPrimAfast = D(*c, "FIMPRIMAFAST");
        f.SegAfast = I(*c, "SEGAFAST");
        f.InicSegAfast = D(*c, "INICSEGAFAST");
        f.FimSegAfast = D(*c, "FIMSEGAFAST");
        f.TercAfast = I(*c, "TERCAFAST");
        f.InicTercAfast = D(*c, "INICTERCAFAST");
        f.FimTercAfast = D(*c, "FIMTERCAFAST");
        f.DiasAfast = I(*c, "DIASAFAST");
        f.TipoSalarioContr = static_cast<std::uint8_t>(I(*c, "TIPOSALARIOCONTR"));
        f.TipoVinculo = S(*c, "TIPOVINCULO");
        f.SalarioMinimo = F(*c, "SALARIOMINIMO");
        f.FeriasInden = F(*c, "FERIASINDEN");
        f.ValorHoraExtInden = F(*c, "VALORHORAEXTINDEN");
        f.MesesHoraExtInden = static_cast<std::uint8_t>(I(*c, "MESESHORAEXTINDEN"));
        f.ValorAcresDataBase = F(*c, "VALORACRESDATABASE");
        f.MesesAcresDataBase = static_cast<std::uint8_t>(I(*c, "MESESACRESDATABASE"));
        f.ValorOutroAcres = F(*c, "VALOROUTROACRES");
        f.MesesOutroAcres = static_cast<std::uint8_t>(I(*c, "MESESOUTROACRES"));
        f.ValorMultaFGTS = F(*c, "VALORMULTAFGTS");
        f.InscrFedMensSind1 = Sindicato(*c, "INSCRFEDMENSSIND1", onde);
        f.ValorMensSind1 = F(*c, "VALORMENSSIND1");
        f.InscrFedMensSind2 = Sindicato(*c, "INSCRFEDMENSSIND2", onde);
        f.ValorMensSind2 = F(*c, "VALORMENSSIND2");
        f.InscrFedContrSind = Sindicato(*c, "INSCRFEDCONTRSIND", onde);
        f.ValorContrSind = F(*c, "VALORCONTRSIND");
        f.InscrFedTaxaAssist = Sindicato(*c, "INSCRFEDTAXAASSIST", onde);
        f.ValorTaxaAssist = F(*c, "VALORTAXAASSIST");
        f.InscrFedCustConfed = Sindicato(*c, "INSCRFEDCUSTCONFED", onde);
        f.ValorCustConfed = F(*c, "VALORCUSTCONFED");
        f.CodigoMunicTrab = I(*c, "CODIGOMUNICTRAB");
        f.Sindicalizado = static_cast<std::uint8_t>(I(*c, "SINDICALIZADO"));
        f.TrabalhoParcial = S(*c, "TRABALHOPARCIAL");
        f.TeleTrabalho = S(*c, "TELETRABALHO");
        f.TrabalhoIntermitente = S(*c, "TRABALHOINTERMITENTE");
        f.VinculoAprendizGravida = S(*c, "VINCULOAPRENDIZGRAVIDA");
        f.MatriculaeSocial = S(*c, "MATRICULAESOCIAL");
        f.CategeSocial = static_cast<std::int16_t>(I(*c, "CATEGESOCIAL"));
      }
    }

    // Says whether an establishment is of the kind declared. The main loop repeats the same two
    // tests, so a change here has to be made there as well, or the header and trailer would follow
    // another rule than the records.
    auto para = [&](const TRaisEstab& e) {
      if (declaracao == TnRaisTipoDeclaracao::Negativa) return !e.TemEmpregados();
      if (declaracao == TnRaisTipoDeclaracao::Positiva) return e.TemEmpregados();
      return true;
    };

    // The header: the declarant, the responsible and the CPF responsible.
    TRaisCabecalho cab;
    if (!estabs.empty()) {
      // The first establishment of the declared kind becomes the declarant; when none fits, the
      // last one loaded stays. With A having employees and B and C having none, a negative
      // declaration names B here and C in the trailer.
      const TRaisEstab* escolhido = &estabs.back();
      for (const TRaisEstab& e : estabs)
        if (para(e)) {
          escolhido = &e;
          break;
        }
      cab.InscricaoDeclarante = escolhido->Inscricao();
      cab.PrefixoDeclarante = escolhido->r.PrefixoEstab;
    }
    {
      pl::TParams p;
      p.Add("CodigoContador", pl::ftInteger).SetAsInteger(responsavel);
      auto r0 = pl::ExecutarSQL("RaisTipo0", p);
      r0->First();
      if (!r0->Eof()) {
        const int tipo = I(*r0, "TIPOINSCR");
        const std::string r1 = S(*r0, "INSCRFEDERAL");
        const std::string r2 = pl::Trim(S(*r0, "INSCRCAEPF"));
        // Maps the stored type to the code of the header: 1 becomes 4, 2 becomes 1, and 3 becomes
        // 5 when a CAEPF number is filled. In that last case the CAEPF replaces INSCRFEDERAL as
        // the inscription. The rest, including type 3 without CAEPF, becomes 3.
        if (tipo == 1) {
          cab.TipoInscricaoResponsavel = 4;
          cab.InscricaoResponsavel = Digitos(r1);
        } else if (tipo == 2) {
          cab.TipoInscricaoResponsavel = 1;
          cab.InscricaoResponsavel = Digitos(r1);
        } else if (tipo == 3 && !r2.empty()) {
          cab.TipoInscricaoResponsavel = 5;
          cab.InscricaoResponsavel = Digitos(r2);
        } else {
          cab.TipoInscricaoResponsavel = 3;
          cab.InscricaoResponsavel = Digitos(r1);
        }
        cab.Nome = TextoResponsavel(S(*r0, "NOMECONT"));
        // The trim removes the leading space left when the street type is empty.
        cab.Endereco = TextoEndereco(pl::Trim(S(*r0, "DESCRTIPOLOGR") + " " + S(*r0, "ENDERECOCONT")));
        cab.Numero = Digitos(pl::ExcluiSimb(S(*r0, "NUMENDERCONT"), 1));
        cab.Complemento = TextoEndereco(S(*r0, "COMPLENDERCONT"));
        cab.Bairro = TextoEndereco(S(*r0, "BAIRROENDERCONT"));
        cab.UF = S(*r0, "SIGLAESTADO");
        cab.CodigoMunicipio = Digitos(S(*r0, "CODIGORAIS"));
        cab.NomeMunicipio = TextoEndereco(S(*r0, "NOMEMUNIC"));
        cab.Cep = Digitos(S(*r0, "CEPENDERCONT"));
        // The inner Digitos drops leading zeros before the cut: "041" becomes 41 and stays 41,
        // where cutting the raw text would give "04". An empty number ends as 0. The telephone
        // below works the same way with nine digits.
        cab.DDD = Digitos(pl::LeftStr(std::to_string(Digitos(S(*r0, "DDDFONE"))), 2));
        cab.Telefone = Digitos(pl::LeftStr(std::to_string(Digitos(S(*r0, "NUMEROFONE"))), 9));
        // The e-mail has one source per layout: the generic one takes the responsible's, in
        // capitals, and the normal one takes that of the CPF responsible further down.
        if (tipoArquivo == TnRaisTipoArquivo::Generico) cab.Email = pl::UpperCase(S(*r0, "EMAIL"));
      }
    }
    cab.Retificacao = pl::Trim(Param("RetifDecl")) == "1";
    if (cab.Retificacao) {
      cab.DataRetificacao = Item("DataRetif").IsNull() ? 0 : Item("DataRetif").GetAsDate();
      const double crea = pl::StrToFloatDef(pl::Trim(Param("pCREA")), 0);
      // The text is read as a floating number, and the round trip through an integer exposes
      // decimals: 123.5 becomes 123, differs and is refused. An empty CREA gives 0 and passes.
      if (crea != static_cast<double>(static_cast<std::int64_t>(crea)))
        throw pl::EnParam(Item("pCREA"), "CREA inválido: " + Param("pCREA"));
      cab.CREA = static_cast<std::int64_t>(crea);
    }
    cab.DataGeracao = Item("DataGerac").GetAsDate();
    if (const int codigoCPF = Inteiro("pResponsavelCPF"); codigoCPF != 0) {
      auto c = pl::ExecutarSQL(
          "SELECT C.TIPOINSCR, C.INSCRFEDERAL, C.NOMECONT, C.EMAIL, C.DATANASC FROM CONTADOR C"
          " JOIN MUNICIPIO M ON M.SIGLAESTADO = C.SIGLAESTADO AND M.CODIGOMUNIC = C.CODIGOMUNIC"
          " WHERE C.CODIGOCONT = :CODIGOCONT ORDER BY C.INSCRFEDERAL",
          pl::VarArrayOf({codigoCPF}));
      c->First();
      // Null is tested directly because D would turn it into 0 and the header would then carry no
      // real birth date.
      if (c->Eof() || Nulo(*c, "DATANASC"))
        throw pl::Exception(
            "Data de nascimento do contador responsável não está preenchida. Não é possível gerar arquivo.");
      cab.CPF = Digitos(S(*c, "INSCRFEDERAL"));
      cab.NomeResponsavelCPF = pl::LimparAcentuacao(TextoResponsavel(S(*c, "NOMECONT")));
      if (tipoArquivo == TnRaisTipoArquivo::Normal) cab.Email = S(*c, "EMAIL");
      cab.NascimentoResponsavel = D(*c, "DATANASC");
    }

    // The file and the marks are one unit: the marks are committed only
    // once the file is complete under its name.
    TnTransacaoDeclaracao transacao;
    // The tables and the header data have been read by now, so an error in them occurs before the
    // file is opened. Being declared after the transaction, this object is destroyed before it
    // when an exception leaves the block.
    TnArquivoDeclaracao arquivo(caminho);
    // The context is changed before the next record is begun, so that it names the responsible,
    // establishment or contract being written.
    arquivo.SetContexto("responsável " + std::to_string(responsavel));
    {
      TnLinhaLeiaute l = arquivo.Linha(RegistroRais(0, tipoArquivo));
      MontarRegistro0(l, cab, tipoArquivo);
      arquivo.Gravar(l);
    }
    // Record 0 counts as number 1, so the first establishment gets 2. One establishment with two
    // employees uses 2, 3 and 4, and the trailer gets 5.
    int sequencia = 1;
    int totalEstabs = 0;
    int totalEmpregados = 0;
    // Becomes true once an establishment gets past the eSocial group test, even if its kind then
    // keeps it out of the file. It decides whether the trailer names an establishment at all.
    bool considerado = false;
    const bool desde2019 = anoBase >= 2019;
    const bool peloESocial = anoBase >= kAnoRaisPeloESocial;
    const std::string obrigadas = pl::Trim(Param("pGerarObrigadas"));
    // From 2023 every group declares through eSocial: the file (asked for
    // checking) takes every company.
    const bool testarGrupos = desde2019 && !peloESocial && obrigadas == "0";
    const std::string avisoGrupos = AvisoESocialRais(anoBase);
    if (peloESocial) {
      MsgTree(pl::ntMsgAviso, avisoGrupos + " Arquivo gerado apenas para conferência: não o entregue.");
    } else if (desde2019) {
      // The heading goes in before the loop because the companies left out are added under it one
      // by one.
      grupos.AddTituloMensagem(avisoGrupos, pl::ntMsgAviso);
      if (obrigadas != "0") MsgTree(pl::ntMsgAviso, avisoGrupos);
    }
    // The codes the layout requires and the rows lack: the file is refused.
    std::vector<std::string> faltas;
    const bool matricula = pl::Trim(Param("pGerarMatriculaCateSocial")) == "1";
    // The mark is written in both cases. Without "pConsidEntregue" the value is "0", so generating
    // an establishment already marked as delivered puts it back to not delivered.
    const std::string entregue = pl::Trim(Param("pConsidEntregue")) == "1" ? "1" : "0";
    // One statement serves the whole loop with new parameter values. Its condition is the base
    // year plus the three parts of TChave, the identity used to load the rows.
    pl::TnDMClientDataSet marcar(
        "UPDATE RAISREG1 SET ENTREGUE = :ENTREGUE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ANOBASE = :ANOBASE"
        " AND PREFIXOESTAB = :PREFIXOESTAB AND INSCRESTAB = :INSCRESTAB");
    // Kept outside the loop so that the payroll query is opened once and afterwards only refreshed
    // with new parameters.
    std::unique_ptr<pl::TnClientDataSet> folha;
    std::map<int, bool> grupoDaEmpresa;
    for (std::size_t i = 0; i < estabs.size(); ++i) {
      TRaisEstab& e = estabs[i];
      const int empresa = e.r.CodigoEmpresa;
      if (testarGrupos) {
        // The answer is kept per company, so a company with ten establishments is looked up once.
        // Its group is judged as of 31 December of the base year.
        auto it = grupoDaEmpresa.find(empresa);
        if (it == grupoDaEmpresa.end())
          it = grupoDaEmpresa
                   .emplace(empresa, pl::eSocialMox().EhFaseamentoEmpresaGrupo1Ou2(
                                         empresa, pl::EncodeDate(anoBase, 12, 31)))
                   .first;
        // Leaves the establishment before anything is counted, numbered or marked: its stored row
        // keeps its present delivery state.
        if (it->second) {
          grupos.AddAviso("", empresa);
          continue;
        }
      }
      considerado = true;
      // These tests come before the counters and the sequence, so an establishment of the other
      // kind leaves no gap in the numbering and is not in the totals of the trailer.
      if (declaracao == TnRaisTipoDeclaracao::Negativa && e.TemEmpregados()) continue;
      if (declaracao == TnRaisTipoDeclaracao::Positiva && !e.TemEmpregados()) continue;
      ++totalEstabs;
      totalEmpregados += e.r.TotalReg2();

      TRaisRegrasEstab x;
      x.Sequencia = ++sequencia;
      // A declared kind settles the flag; only when both kinds are taken do the rows of the
      // establishment decide.
      x.SemEmpregados = declaracao == TnRaisTipoDeclaracao::Negativa   ? 1
                        : declaracao == TnRaisTipoDeclaracao::Positiva ? 0
                                                                       : (e.TemEmpregados() ? 0 : 1);
      x.Ano = AnoDoEstabelecimento(anoBase, e.r.DataEncer, pl::YearOf(pl::Now()));
      ContarPAT(e, x.PatAte5, x.PatAcima5);
      if (e.TemEmpregados()) {
        x.Atividade = 1;
      } else {
        x.Atividade = 2;
        // Without employee rows, the establishment counts as active (1 instead of 2) if the
        // payroll query returns a positive first column for some month of the base year. It
        // searches from December backwards and stops at the first hit: if March is the last such
        // month, ten queries run. The parameters carry only company and month, so the answer is
        // the same for all establishments of a company.
        for (int mes = 12; mes >= 1; --mes) {
          pl::TParams p;
          p.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(empresa);
          p.Add("pCompet", pl::ftDate)
              .SetAsDate(pl::EncodeDate(anoBase, mes, 1));
          if (!folha)
            folha = pl::ExecutarSQL("FuncPerCalculo13", p);
          else
            pl::RefreshSQL(*folha, p);
          folha->First();
          if (!folha->Eof() && folha->Fields(0)->AsInteger() > 0) {
            x.Atividade = 1;
            break;
          }
        }
      }
      // Missing codes are collected rather than thrown, so the clerk gets the full list from one
      // run; the file is refused after the loop.
      for (std::string& f : CodigosFaltantesEstabelecimento(e)) faltas.push_back(std::move(f));
      // The first letter is lowered so that the description can stand in the middle of a message.
      // It must have at least one character, since substr(1) throws on empty text.
      arquivo.SetContexto(pl::LowerCase(e.Descricao().substr(0, 1)) + e.Descricao().substr(1));
      TnLinhaLeiaute l1 = arquivo.Linha(RegistroRais(1, tipoArquivo));
      MontarRegistro1(l1, e, x, tipoArquivo);
      // This and the next check only list the company for the clerk; the record is written all the
      // same.
      if (pl::Trim(e.r.EMail).empty())
        problema().AddInconsistencia(
            std::to_string(empresa) + " - " + e.r.NomeEstab + ": e-mail não informado", empresa);
      if (e.r.OptanteSimples == 0 && (e.r.PorteEmp == 1 || e.r.PorteEmp == 2))
        problema().AddAviso(std::to_string(empresa) + " " + e.r.NomeEstab, empresa);
      // The mark is set for an establishment that reaches the file, still inside the open
      // transaction. If a later record fails, the commit is not reached.
      pl::TParams& mp = marcar.Params();
      mp.ParamByName("ENTREGUE").SetAsString(entregue);
      mp.ParamByName("CODIGOEMPRESA").SetAsInteger(empresa);
      mp.ParamByName("ANOBASE").SetAsInteger(anoBase);
      mp.ParamByName("PREFIXOESTAB").SetAsString(e.r.PrefixoEstab);
      mp.ParamByName("INSCRESTAB").SetAsLargeInt(e.r.InscrEstab);
      marcar.Execute();
      arquivo.Gravar(l1);
      if (!e.TemEmpregados()) continue;
      // Has to come before the loop, which builds the records 2 from the same e.r, and after the
      // loading, when the employee rows of the establishment are complete.
      DistinguirAdmissoes(e.r);
      for (int j = 0; j < e.r.TotalReg2(); ++j) {
        const TReg2& f = e.r.GetReg2(j);
        for (std::string& x : CodigosFaltantesEmpregado(e, f, anoBase)) faltas.push_back(std::move(x));
        arquivo.SetContexto(pl::LowerCase(e.Descricao().substr(0, 1)) + e.Descricao().substr(1) + ", contrato " +
                            std::to_string(f.CodigoFuncContr));
        TnLinhaLeiaute l2 = arquivo.Linha(RegistroRais(2, tipoArquivo));
        // Employees draw on the same sequence as establishments, so numbering continues across
        // both.
        MontarRegistro2(l2, ++sequencia, e, f, matricula, tipoArquivo);
        // A null CPF was loaded as 0, so this one test covers both null and zero. The employee is
        // listed and still written.
        if (!(f.CPFEmpreg > 0)) problema().AddInconsistencia(f.NomeEmpreg + ": CPF não informado", empresa);
        // Written as zeros, and listed like the missing CPF.
        if (!(f.DataNasc > 0))
          problema().AddInconsistencia(f.NomeEmpreg + ": data de nascimento não informada", empresa);
        if (!(f.DataAdmTransf > 0))
          problema().AddInconsistencia(f.NomeEmpreg + ": data de admissão não informada", empresa);
        arquivo.Gravar(l2);
      }
    }

    // Checked only now so that the list is complete, yet before Concluir and Commit. The exception
    // goes to the catch below, which shows the list that its text refers to.
    if (!faltas.empty()) {
      problemas.AddTituloMensagem("Códigos obrigatórios da RAIS não informados", pl::ntMsgErro);
      for (const std::string& f : faltas) problemas.AddErro(f);
      throw pl::Exception("Arquivo da RAIS não gerado: " + std::to_string(faltas.size()) +
                          " código(s) obrigatório(s) não informado(s); veja a lista \"Códigos obrigatórios da RAIS "
                          "não informados\".");
    }

    // The trailer names the last establishment of the kind declared.
    std::int64_t inscrTrailer = 0;
    // Inscription 0 and prefix "01" remain when no establishment was loaded or each was left out
    // by the group test.
    std::string prefixoTrailer = "01";
    if (considerado && !estabs.empty()) {
      // The search runs from the end, the reverse of the header's. If none is of the declared
      // kind, the first establishment loaded is named and the totals are 0.
      const TRaisEstab* escolhido = &estabs.front();
      for (auto it = estabs.rbegin(); it != estabs.rend(); ++it)
        if (para(*it)) {
          escolhido = &*it;
          break;
        }
      inscrTrailer = escolhido->Inscricao();
      prefixoTrailer = escolhido->r.PrefixoEstab;
    }
    // Cleared so that an error in the trailer is not put down to the last establishment or
    // contract.
    arquivo.SetContexto({});
    {
      TnLinhaLeiaute l9 = arquivo.Linha(RegistroRais(9, tipoArquivo));
      // The totals count the establishments and employees written as records 1 and 2, without the
      // header and the trailer, while the sequence includes them.
      MontarRegistro9(l9, ++sequencia, inscrTrailer, prefixoTrailer, totalEstabs, totalEmpregados, tipoArquivo);
      arquivo.Gravar(l9);
    }
    arquivo.Concluir();
    try {
      transacao.Commit();
    } catch (...) {
      // Marks not recorded: the file is not left as if delivered.
      try {
        // A failure to delete is swallowed on purpose: the bare throw after it passes on the
        // commit error, which is the one the clerk needs to see.
        pl::ExcluirArquivo(caminho);
      } catch (...) {
      }
      throw;
    }
    // Reached only after the commit, so the path is confirmed only when both the file and the
    // marks stand. It joins the problem list and appears after the groups.
    problemas.AddTituloMensagem("Geração do arquivo texto", pl::ntMsgConfirmacao);
    problemas.AddConfirmacao(caminho);
  } catch (...) {
    // Shows what was gathered up to the failure before the exception goes on to the caller; the
    // success path lists the same two below, so they are shown once in either case.
    listar();
    throw;
  }
  listar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRais);
