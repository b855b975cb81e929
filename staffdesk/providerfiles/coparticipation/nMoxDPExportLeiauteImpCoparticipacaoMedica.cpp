/*
 * Builds the ";" separated co-participation template for a company and a health-plan operator.
 * Executar runs the base step and hands over to GerarArquivo, which queries holders and
 * dependants, names the file after the first row, sets up the generator and lets it pull the
 * lines. CriarRecords ties the two ends together: its callbacks read the current row of FCurDados
 * through FMapDados and move the cursor on. Both members must therefore stay alive until Generate
 * and Close are over, and a guard in Executar releases them on the way out.
 */
#include "staffdesk/providerfiles/coparticipation/nMoxDPExportLeiauteImpCoparticipacaoMedica.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/coparticipation/ArquivoCoparticipacao.h"

namespace {

// The first `n` characters of a UTF-8 text (never half a character).
std::string Cortar(const std::string& texto, std::size_t n) {
  std::size_t i = 0, chars = 0;
  while (i < texto.size() && chars < n) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    // The lead byte gives the length of the character: below 0x80 one byte, 110xxxxx two, 1110xxxx
    // three, otherwise four. "São" cut to 2 takes 1 byte for S and 2 for ã, so i ends at 3 and the
    // result is "Sã".
    i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    ++chars;
  }
  // A text that breaks off inside its last character leaves i past the end, hence the min.
  return texto.substr(0, std::min(i, texto.size()));
}

// A column absent from the result and a null value both come out as an empty text, so callers need
// no null test of their own.
std::string Texto(const pl::MapField& m) {
  const pl::TField* f = m.Field();
  return !f || f->IsNull() ? std::string() : f->AsString();
}

// The ten columns, in file order.
constexpr const char* kColunas[] = {"CODIGOEMPRESA",  "NOMEFUNC",      "CPFFUNC",      "CODIGOOUTEMP", "DATAINICIAL",
                                    "NOMEDEPENDENTE", "CPFDEPENDENTE", "VALOREMPRESA", "VALOR",        "DESCRICAO"};
// Widths of a line's fields: the company and the operator are written whole
// (the format's widest codes), the texts cut where the format says.
constexpr int kLarguras[] = {10, 70, 14, 10, 10, 70, 14, 1, 1, 1};

}  // namespace

// The aliases are the keys GerarArquivo and DataModuleCreate look up by text; a renamed alias has
// to change there too.
const pl::ParamItemDef TnMoxDPExportLeiauteImpCoparticipacaoMedica::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código empresa", .Requerid = true},
    {.Alias = "pCodigoOperadora", .Caption = "Operadora", .Dicionario = "CODIGOOUTEMPEMP",
     .Consult = "nMoxDCOutraEmpOperSaude", .Hint = "Informe a Operadora do Plano de Saúde", .Requerid = true},
    {.Alias = "pDiretorio", .Caption = "Diretório", .Dicionario = "DICDIRETORIOABRIR", .Requerid = true},
    {.Alias = "pCompetDemitidos", .Caption = "Competência Limite para Demitidos", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a competência limite para considerar os funcionários demitirdos", .Requerid = true},
};

// The import registers under the same category with index 3, which places this action just before
// it.
void TnMoxDPExportLeiauteImpCoparticipacaoMedica::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\061 Despesas Médicas Variáveis";
  a.SetCaption("Gerar Leiaute");
  a.MenuIndex = 2;
}

std::span<const pl::ParamItemDef> TnMoxDPExportLeiauteImpCoparticipacaoMedica::FormParams() const { return Form; }

// In cloud mode the folder parameter switches to another dictionary entry; the one in Form serves
// the other case.
void TnMoxDPExportLeiauteImpCoparticipacaoMedica::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  if (pl::EhCloud()) Item("pDiretorio").Dicionario = "DICDIRETORIO";
}

void TnMoxDPExportLeiauteImpCoparticipacaoMedica::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPExportLeiauteImpCoparticipacaoMedica::CriarGeradorArquivo() {
  SetGeneratorFile(pl::FDefaulGeneratorClass());
}

void TnMoxDPExportLeiauteImpCoparticipacaoMedica::Executar() {
  pl::TnDMDovodOroza::Executar();
  LimparMsgTreeLista();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
  // The destructor does the clean-up, so it also runs when GerarArquivo returns early or throws.
  struct TFim {
    TnMoxDPExportLeiauteImpCoparticipacaoMedica* t;
    ~TFim() {
      t->GetProgresso().Esconder();
      // FMapDados points into the dataset, so it is cleared before the dataset is destroyed and
      // never dangles.
      t->FMapDados = nullptr;
      t->FCurDados.reset();
      t->SetGeneratorFile(nullptr);
    }
  } fim{this};
  GerarArquivo();
}

void TnMoxDPExportLeiauteImpCoparticipacaoMedica::GerarArquivo() {
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FCodigoOperadora = pl::StrToIntDef(pl::Trim(Param("pCodigoOperadora")), 0);
  std::string pasta = pl::Trim(Param("pDiretorio"));
  // The folder is later joined directly to the file name in the final message, so it needs its
  // closing slash; an empty folder stays empty.
  if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\') pasta += '/';
  SetPastaDestino(pasta);
  FCompetLimiteDem = pl::DateOf(Item("pCompetDemitidos").GetAsDate());
  const std::string comum =
      " FROM FUNCPLANOSAUDE FPS JOIN EMPRESA E ON E.CODIGOEMPRESA = FPS.CODIGOEMPRESA JOIN FUNCCONTRATO FC ON "
      "FC.CODIGOEMPRESA = FPS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPS.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = FPS.CODIGOOUTEMP ";
  // Open plans only. A dismissed employee stays in when dismissed on or after the limit: with a
  // limit of 01/03/2025, a dismissal on 15/03/2025 is listed and one on 28/02/2025 is not.
  const std::string filtro =
      " WHERE FPS.CODIGOEMPRESA = :CODIGOEMPRESA AND FPS.CODIGOOUTEMP = :CODIGOOUTEMP AND FPS.DATAFINAL IS NULL "
      "AND (FC.DATADEM IS NULL OR FC.DATADEM >= :DATADEM)";
  const std::string colunas =
      "SELECT FPS.CODIGOEMPRESA, E.NOMEEMPRESA, FPS.CODIGOOUTEMP AS CODIGOOPERADORA, OE.NOMEOUTEMP AS "
      "NOMEOPERADORA, FP.NOMEFUNC, FP.CPFFUNC, FPS.DATAINICIAL, ";
  const pl::Variant d = pl::Variant::FromDate(FCompetLimiteDem);
  // The first half gives the holder's line with blank dependant columns, the second one line per
  // dependant who has a CPF and is tied to that same plan start. Both halves must keep the same
  // columns in the same order. UNION drops repeated lines, and the sort by position is company,
  // operator and the holder's CPF, which keeps a family together.
  FCurDados = pl::ExecutarSQL(
      colunas + "CAST('' AS VARCHAR(100)) AS NOMEDEPEND, CAST('' AS VARCHAR(14)) AS CPFDEPENDENTE" + comum + filtro +
          " UNION " + colunas + "D.NOMEDEPEND, D.CPFDEPEND AS CPFDEPENDENTE" + comum +
          "JOIN FUNCPLANOSAUDEDEPEND FPD ON FPD.CODIGOEMPRESA = FPS.CODIGOEMPRESA AND FPD.CODIGOFUNCCONTR = "
          "FPS.CODIGOFUNCCONTR AND FPD.CODIGOOUTEMP = FPS.CODIGOOUTEMP AND FPD.DATAINICIAL = FPS.DATAINICIAL JOIN "
          "DEPENDENTE D ON D.CODIGOEMPRESA = FPS.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FPS.CODIGOFUNCCONTR AND "
          "D.CODIGODEPEND = FPD.CODIGODEPEND" +
          filtro + " AND D.CPFDEPEND IS NOT NULL ORDER BY 1, 3, 6",
      pl::VarArrayOf({FCodigoEmpresa, FCodigoOperadora, d}));
  FMapDados = &FCurDados->Map<copart::TnMapDadosModelo>();
  // Leaves before a generator exists, so an empty selection yields a warning and no file.
  if (FCurDados->IsEmpty()) {
    MsgTree(pl::ntMsgAviso, "Nenhum Funcionário Encontrado!");
    return;
  }
  FCurDados->First();
  // The first row can name the file because the filter fixes one company and one operator for the
  // whole result.
  FNomeArquivo = copart::NomeArquivoModelo(FMapDados->CodigoEmpresa->AsInteger(), Texto(FMapDados->NomeEmpresa),
                                           FMapDados->CodigoOperadora->AsInteger(), Texto(FMapDados->NomeOperadora));
  // GetFileNameArquivo returns FNomeArquivo, so the name is set before the generator is
  // configured. The records in turn must exist before Open.
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator(";");
  CriarRecords();
  GeneratorFile()->Open();
  progresso->ConfigurarProgressoTotal(*FCurDados);
  try {
    GeneratorFile()->Generate();
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao, "Arquivo Gerado com sucesso!");
    MsgTree(pl::ntMsgConfirmacao, PastaDestino() + FNomeArquivo);
  } catch (const std::exception& e) {
    // The file is closed after a failure as well. A second error from Close is swallowed so that
    // the message shows the first one, and the exception ends here as a message.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Ocorreu um erro: ") + e.what());
  }
}

// Column names double as field names, so the header and the line record are both filled by walking
// kColunas; kLarguras must keep the same order and length.
void TnMoxDPExportLeiauteImpCoparticipacaoMedica::CriarRecords() {
  pl::TRecord* cabecalho = GeneratorFile()->GetRecords().CreateRecord("Cabecalho");
  // The width is the length of the caption itself, so no heading is cut.
  for (const char* c : kColunas)
    cabecalho->CreateFieldToString(c, static_cast<int>(std::string_view(c).size()), '\0', pl::taLeftJustify);
  cabecalho->SetOnNeedData([](pl::TFilerFile*, pl::TRecord* r, bool&) {
    for (const char* c : kColunas) r->FieldByName(c)->SetAsString(c);
  });
  pl::TRecord* linha = cabecalho->GetRecords().CreateRecord("Linha");
  for (std::size_t i = 0; i < std::size(kColunas); ++i)
    linha->CreateFieldToString(kColunas[i], kLarguras[i], '\0', pl::taLeftJustify);
  linha->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const copart::TnMapDadosModelo& m = *FMapDados;
    // Cuts by characters and not bytes, so a name of 80 letters keeps its first 70 even with
    // accents.
    auto setar = [&](int i, const std::string& v) { r->FieldByName(kColunas[i])->SetAsString(Cortar(v, kLarguras[i])); };
    setar(0, Texto(m.CodigoEmpresa));
    setar(1, Texto(m.NomeFunc));
    setar(2, Texto(m.CpfFunc));
    setar(3, Texto(m.CodigoOperadora));
    setar(4, m.DataInicial->IsNull() ? "" : pl::FormatDateTime("dd/mm/yyyy", m.DataInicial->AsDateTime()));
    setar(5, pl::Trim(Texto(m.NomeDepend)));
    setar(6, pl::Trim(Texto(m.CpfDependente)));
    // Both amounts go out as zero and the description empty. The import refuses a line whose two
    // amounts are zero, so a line left unfilled creates no expense.
    setar(7, "0");
    setar(8, "0");
    setar(9, "");
  });
  // GerarArquivo has already placed the cursor on the first row, so the step forward comes after a
  // line is written; mais turns false at the end and stops the lines.
  linha->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

PL_REGISTER_CLASS(TnMoxDPExportLeiauteImpCoparticipacaoMedica);
