/*
 * Converts up to four fixed-width files of one folder into intermediate text files in the same
 * folder and then runs the import manager on that folder. DoProcess goes through the table of
 * kinds, looks up the input of each ticked one and has Converter cut it into records, each
 * reshaped by the function for its kind. A record that cannot be converted is thrown out as
 * ERegistro, caught in Converter and collected in FDescartados, so the others go on. The manager
 * starts only when each ticked kind has exactly one input file; the discarded records are listed
 * in any case.
 */
#include "staffdesk/exports-imports/time-clock/nmoxDPImportVigilo.h"

#include <filesystem>
#include <optional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/GerenteImportacao.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

// Valor is both the option number on the form and the case chosen in Converter. Tamanho is the
// record length without its line end, Saida the intermediate file and Modulo the class name given
// to the import manager.
struct TnTipoImportacao {
  int Valor;
  const char* Mascara;  // file name before the extension
  std::size_t Tamanho;
  const char* Saida;
  const char* Modulo;
};

// Each length must reach the last column its converter reads: for HCargo that is 29 + 4 - 1 = 32.
// Afasta is read up to column 146, and columns 147 to 152 are ignored.
constexpr TnTipoImportacao kTipos[] = {
    {1, "Afasta", 152, "Afastamento.txt", "TnMoxDMAfastamento"},
    {2, "HCargo", 32, "FuncCargo.txt", "TnMoxDMFuncCargo"},
    {4, "HEscala", 31, "FuncEscala.txt", "TnMoxDMFuncEscala"},
    {8, "HLocal", 27, "FuncLocal.txt", "TnMoxDMFuncLocal"},
};

// A record that cannot be converted; the reason is listed to the user.
struct ERegistro {
  std::string motivo;
};

// Characters `ini` to `ini + n - 1` (counted from 1) of the record.
std::string Pos(const std::string& r, std::size_t ini, std::size_t n) { return r.substr(ini - 1, n); }

// Accepts digits only, after trimming; blank text, a sign or a separator gives no value. The limit
// of 18 digits keeps std::stoll within the range of long long.
std::optional<long long> Inteiro(std::string_view s) {
  const std::string t = pl::Trim(s);
  if (t.empty() || t.size() > 18) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(t);
}

// For fields the record cannot do without: the exception makes Converter discard the whole record.
long long InteiroObrig(std::string_view s) {
  auto v = Inteiro(s);
  if (!v) throw ERegistro{"hora ou número não inteiro (\"" + std::string(s) + "\")"};
  return *v;
}

std::string Zeros(long long v, int largura) { return pl::PreencherEsquerda(std::to_string(v), largura, "0"); }

// hh and mm are the columns where the hour and the minute start, and whatever stands between them
// is skipped. The result is the time in minutes, zero-filled to 16: 08 and 30 give 8 * 60 + 30 =
// 510.
std::string Minutos(const std::string& r, std::size_t hh, std::size_t mm) {
  return Zeros(InteiroObrig(Pos(r, hh, 2)) * 60 + InteiroObrig(Pos(r, mm, 2)), 16);
}

// The fields leave in another order than they came: the time at column 30 and the quantity go out
// ahead of the time at column 25. A blank code at column 23 becomes zeros, while a blank time or
// quantity rejects the record.
std::string ConverterAfastamento(const std::string& r) {
  const std::string quantidade = Zeros(InteiroObrig(Pos(r, 35, 3)), 4);
  return " " + Pos(r, 1, 5) + Pos(r, 6, 7) + Pos(r, 13, 10) + Zeros(Inteiro(Pos(r, 23, 2)).value_or(0), 5) +
         Minutos(r, 30, 33) + quantidade + Minutos(r, 25, 28) + Pos(r, 38, 3) + Pos(r, 41, 10) + Minutos(r, 51, 54) +
         Pos(r, 56, 10) + "0" + "0000" + "0" + "0" + (Pos(r, 66, 1) == "S" ? "1" : "0") + Pos(r, 67, 80) +
         std::string(20, ' ');
}

// The code at column 23 grows from 6 to 7 characters, so "001234" becomes "0001234". Nothing is
// checked as a number, so no record is rejected here.
std::string ConverterCargo(const std::string& r) {
  return " " + Pos(r, 1, 5) + Pos(r, 6, 7) + Pos(r, 13, 10) + pl::PreencherEsquerda(Pos(r, 23, 6), 7, "0") +
         Pos(r, 29, 4);
}

std::string ConverterEscala(const std::string& r) {
  return " " + Pos(r, 1, 5) + Pos(r, 6, 7) + Pos(r, 13, 10) + Pos(r, 23, 5) + Pos(r, 28, 4);
}

// Null and non-numeric contents both count as 0, so a type missing from the registration does not
// reject the record.
int TipoNumero(pl::TField* f) {
  return f->IsNull() ? 0 : static_cast<int>(Inteiro(f->AsString()).value_or(0));
}

// Unlike the other converters this one queries the database, because the file has only the place
// code and the output also needs registration data of the employee on that date. Without a row, or
// without an establishment in it, the record is discarded.
std::string ConverterLocal(const std::string& r) {
  const auto empresa = Inteiro(Pos(r, 1, 5)), contrato = Inteiro(Pos(r, 6, 7));
  if (!empresa || !contrato) throw ERegistro{"código de empresa ou funcionário não inteiro"};
  pl::TDateTime data{};
  if (!pl::TryStrToDateTime(pl::Trim(Pos(r, 13, 10)), data))
    throw ERegistro{"data inválida (\"" + Pos(r, 13, 10) + "\")"};
  // The codes have at most 5 and 7 digits, so they fit in an int.
  auto l = pl::ExecutarSQL("FuncLocal12", pl::VarArrayOf({pl::Variant(static_cast<int>(*empresa)),
                                                           pl::Variant(static_cast<int>(*contrato)),
                                                           pl::Variant::FromDate(data)}));
  if (l->IsEmpty() || l->FieldByName("CODIGOESTAB")->IsNull())
    throw ERegistro{"funcionário sem local na data"};
  auto num = [&](const char* c, int largura) {
    pl::TField* f = l->FieldByName(c);
    return Zeros(f->IsNull() ? 0 : Inteiro(f->AsString()).value_or(0), largura);
  };
  // Company, contract and date are copied as they stood in the record; the parsed values serve
  // only the query. The current date and time is part of the line, so converting the same file
  // twice gives different text.
  return " " + Pos(r, 1, 5) + Pos(r, 6, 7) + Pos(r, 13, 10) + num("CODIGOESTAB", 5) +
         pl::PreencherDireita(pl::Trim(Pos(r, 23, 5)), 20) + "0999" + num("LIVROREG", 4) + num("FOLHALIVROREG", 3) +
         num("FICHAREG", 7) + pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", pl::DataHoraAtual()) +
         Zeros(TipoNumero(l->FieldByName("TIPOADMRAIS")), 2) + Zeros(TipoNumero(l->FieldByName("TIPOADMCAGED")), 2) +
         "02" + Zeros(TipoNumero(l->FieldByName("TIPOAFASTSEFIP")), 2) +
         Zeros(TipoNumero(l->FieldByName("TIPOAFASTRAIS")), 2) + Zeros(TipoNumero(l->FieldByName("TIPOAFASTCAGED")), 2);
}

// The one file of the folder that the mask names ("HCargo.*"), letter case
// ignored; every match is returned.
std::vector<std::string> Procurar(const std::string& pasta, const std::string& nome) {
  std::vector<std::string> r;
  // A folder that cannot be opened gives an empty list instead of an exception, and DoProcess then
  // reports the file as not found.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string n = e.path().filename().string();
    // The name must end there or be followed by a dot. This keeps "Afastamento.txt", written by an
    // earlier run into the same folder, from being taken for the input "Afasta".
    if (pl::SameText(n, nome) || (n.size() > nome.size() && n[nome.size()] == '.' &&
                                  pl::SameText(n.substr(0, nome.size()), nome)))
      r.push_back(e.path().string());
  }
  return r;
}

}  // namespace

const pl::ParamItemDef TnmoxDPImportVigilo::Form[] = {
    {.Alias = "QuemImportar", .Caption = "Importar", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Afastamentos=1;Histórico de Cargos=2;Histórico de Escalas=4;Histórico de Locais=8",
     .Hint = "Tabelas a Importar", .Value = "2"},
    {.Alias = "PastaArq", .Caption = "Pasta Leitura Arquivos", .Dicionario = "DICDIRETORIOABRIR",
     .Hint = "Pasta para leitura dos arquivos"},
};

void TnmoxDPImportVigilo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\060 Integração Sistemas Ponto";
  a.SetCaption("Importação Cadastros");
  a.MenuIndex = 20;
}

std::span<const pl::ParamItemDef> TnmoxDPImportVigilo::FormParams() const { return Form; }

void TnmoxDPImportVigilo::DepoisConfigurar(pl::TnFrmVisual& form) {
  // The tree lists the records that could not be converted.
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  SetControlValues("QuemImportar", "2");
  if (!FPastaArq.empty()) SetControlValues("PastaArq", FPastaArq);
}

void TnmoxDPImportVigilo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
}

void TnmoxDPImportVigilo::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

// Records are found by position, not by searching for line ends: each takes tamanho + 2 bytes, so
// with a length of 32 they start at 0, 34 and 68. The output is written even when no record could
// be converted.
void TnmoxDPImportVigilo::Converter(const std::string& entrada, const std::string& saida, int tipo,
                                    std::size_t tamanho) {
  const std::string conteudo = pl::LerArquivo(entrada);
  const std::string nomeEntrada = std::filesystem::path(entrada).filename().string();
  std::string linhas;
  int numero = 0;
  // Only blocks complete with their line end are taken here. A last record without one is left for
  // the check after the loop.
  for (std::size_t pos = 0; pos + tamanho + 2 <= conteudo.size(); pos += tamanho + 2) {
    ++numero;
    const std::string bloco = conteudo.substr(pos, tamanho + 2);
    // Company and employee stand in the first 5 and the next 7 characters in all four layouts, so
    // they can be noted before the conversion is tried.
    TnRegistroDescartado d{nomeEntrada, numero, pl::Trim(bloco.substr(0, 5)), pl::Trim(bloco.substr(5, 7)), ""};
    // The first line end must be exactly at the record length; one found earlier means a short
    // line, and none at that place a longer one.
    if (bloco.find("\r\n") != tamanho) {
      d.Motivo = "registro sem " + std::to_string(tamanho) + " caracteres antes do fim de linha";
      FDescartados.push_back(std::move(d));
      continue;
    }
    const std::string r = bloco.substr(0, tamanho);
    std::string linha;
    try {
      switch (tipo) {
        case 1: linha = ConverterAfastamento(r); break;
        case 2: linha = ConverterCargo(r); break;
        case 4: linha = ConverterEscala(r); break;
        default: linha = ConverterLocal(r); break;
      }
    } catch (const ERegistro& e) {
      d.Motivo = e.motivo;
      FDescartados.push_back(std::move(d));
      continue;
    }
    if (!pl::Trim(linha).empty()) linhas += linha + "\r\n";
  }
  // What is left after the last whole record is not a record either.
  const std::size_t resto = static_cast<std::size_t>(numero) * (tamanho + 2);
  // numero also counts the discarded blocks, so the product is the position just after the last
  // whole one. Trailing blanks or empty lines are not reported.
  if (resto < conteudo.size() && !pl::Trim(conteudo.substr(resto)).empty()) {
    const std::string r = conteudo.substr(resto);
    // substr throws when the start lies beyond the end of the text, hence the length test before
    // the employee code is taken.
    FDescartados.push_back({nomeEntrada, numero + 1, pl::Trim(r.substr(0, 5)),
                            r.size() > 5 ? pl::Trim(r.substr(5, 7)) : std::string(),
                            "registro incompleto no fim do arquivo"});
  }
  pl::GravarConteudoEmArquivo(saida, linhas);
}

void TnmoxDPImportVigilo::DoProcess() {
  // The list is a member, so it is emptied here to keep records of an earlier run out of this
  // one's messages.
  FDescartados.clear();
  const std::string pasta = pl::IncluirBarraFinal(pl::Trim(Param("PastaArq")));
  const std::string quem = Param("QuemImportar");
  std::string naoEncontrados, varios;
  std::vector<const TnTipoImportacao*> selecionados;
  for (const TnTipoImportacao& t : kTipos) {
    // Each Valor is a single digit, so looking for its character in the parameter is enough. A
    // kind with a value of two digits would need another test.
    if (quem.find(static_cast<char>('0' + t.Valor)) == std::string::npos) continue;
    selecionados.push_back(&t);
    const std::string mascara = pasta + t.Mascara + ".*";
    const std::vector<std::string> achados = Procurar(pasta, t.Mascara);
    if (achados.empty())
      naoEncontrados += (naoEncontrados.empty() ? "" : ", ") + mascara;
    else if (achados.size() > 1)
      varios += (varios.empty() ? "" : ", ") + mascara;
    else
      Converter(achados[0], pasta + t.Saida, t.Valor, t.Tamanho);
  }
  // Listed before the outcome is decided, so the user sees the discarded records even when a
  // missing or repeated file stops the import.
  if (!FDescartados.empty()) {
    const pl::TnNoMsg pai = MsgTree(pl::ntMsgAviso, "Registros não convertidos (não importados):");
    for (const TnRegistroDescartado& d : FDescartados)
      MsgTree(pl::ntMsgAviso,
              d.Arquivo + ", registro " + std::to_string(d.Linha) + ", empresa " + d.Empresa + ", funcionário " +
                  d.Funcionario + ": " + d.Motivo,
              pai);
  }
  // Missing files are reported ahead of repeated ones, and either case prevents the import of all
  // kinds. The kinds already converted keep their intermediate files in the folder.
  if (!naoEncontrados.empty()) {
    pl::nMessageDlg("Pasta ou Nome de Arquivo incorreto!\r" + naoEncontrados, pl::mtWarning, {"Ok"});
  } else if (!varios.empty()) {
    pl::nMessageDlg("Foi encontrado mais que um arquivo na Pasta, com diferentes extensões! Verifique os seguintes "
                    "arquivos:\r" + varios + "\rObs.: Elimine os arquivos desnecessários deixando apenas o(s) "
                    "correto(s).",
                    pl::mtWarning, {"Ok"});
  } else if (!selecionados.empty()) {
    pl::TnGerenteImportacao gerente;
    // The modules are added in the order of kTipos, whatever the order of the ticks on the form.
    for (const TnTipoImportacao* t : selecionados) gerente.GetItems(gerente.Add(t->Modulo)).ModoImportacao = true;
    gerente.Importar(pasta);
    for (const std::string& m : gerente.Mensagens()) MsgTree(pl::ntMsgConfirmacao, m);
  } else {
    pl::nMessageDlg("Selecione pelo menos uma das opções do Importar!", pl::mtWarning, {"Ok"});
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPImportVigilo);
