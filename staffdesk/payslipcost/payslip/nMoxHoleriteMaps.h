/*
 * Gives the payslip code named handles on the columns of its working datasets, so that callers use
 * members instead of looking up column names. There are ten maps, one per row shape, and none
 * holds logic: all behaviour comes from pl::TFieldMap and pl::MapField. Every map carries
 * CodigoEmpresa and CodigoFuncContr, the common ground for matching rows of different datasets;
 * the other key columns vary from map to map, so check both sides before matching on them.
 */
#pragma once
// Field maps of the payslip's datasets: each member is bound by name (case
// ignored) to the column of the same name; a member without a column stays
// unbound.
#include "platform/data/ClientDataSet.h"

// The payslip's own names: another module has a map of the same name
// (TnMoxMapEvento) with other columns, and two classes of one name would
// share one constructor in a module that links both.
inline namespace holerite_mapas {

// Widest of the maps, one row per payslip header. The base is constructed before the members, so
// each field can be handed this while it is being initialised. The string literal decides the
// binding, not the member's name: renaming a member changes only the callers, while changing the
// literal alone compiles and leaves the field unbound if no column has the new name.
struct TnMoxMapFuncionario : pl::TFieldMap {
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField NomeOutEmp{this, "NomeOutEmp"};
  // Shared with TnMoxMapEvento and with no other map here, so headers and lines can be paired on
  // it together with the employee columns. If it is renumbered in one dataset alone, that pairing
  // is lost.
  pl::MapField NumeroFolha{this, "NumeroFolha"};
  pl::MapField NomeFunc{this, "NomeFunc"};
  // Letter case does not matter, so a column DATAINICIALFOLHA binds here, but the whole name must
  // agree: DataInicial and DataInicial_1 are different columns with members of their own.
  pl::MapField DataInicialFolha{this, "DataInicialFolha"};
  pl::MapField DataFinalFolha{this, "DataFinalFolha"};
  pl::MapField Chapeira{this, "Chapeira"};
  pl::MapField DataAdm{this, "DataAdm"};
  pl::MapField CodigoTipoContr{this, "CodigoTipoContr"};
  pl::MapField ModoPGTO{this, "ModoPGTO"};
  pl::MapField DescrCargo{this, "DescrCargo"};
  pl::MapField ValorSal{this, "ValorSal"};
  pl::MapField DataDem{this, "DataDem"};
  pl::MapField LivroReg{this, "LivroReg"};
  pl::MapField HoraCent{this, "HoraCent"};
  // Not the same column as DataPgtoFolha below; ignoring case does not merge the two, and each
  // needs its own column to be bound.
  pl::MapField DataPGTO{this, "DataPGTO"};
  pl::MapField Compet{this, "Compet"};
  pl::MapField InscrFederal{this, "InscrFederal"};
  pl::MapField TipoINSCR{this, "TipoINSCR"};
  pl::MapField SiglaEstado{this, "SiglaEstado"};
  pl::MapField NomeMunic{this, "NomeMunic"};
  pl::MapField UtilRateio{this, "UtilRateio"};
  pl::MapField DataNasc{this, "DataNasc"};
  pl::MapField CodigoBanco{this, "CodigoBanco"};
  pl::MapField NumeroAgencia{this, "NumeroAgencia"};
  pl::MapField NumeroConta{this, "NumeroConta"};
  pl::MapField DigitoConta{this, "DigitoConta"};
  pl::MapField NomeEstab{this, "NomeEstab"};
  pl::MapField TipoSalario{this, "TipoSalario"};
  pl::MapField DataInicial{this, "DataInicial"};
  pl::MapField DataTransf{this, "DataTransf"};
  // The _1 is part of the column name. If a change to the column list drops or renames that
  // column, this member goes unbound while DataInicial still binds, so the loss is easy to
  // overlook.
  pl::MapField DataInicial_1{this, "DataInicial_1"};
  pl::MapField NumeroInscrINSS{this, "NumeroInscrINSS"};
  pl::MapField TipoContr{this, "TipoContr"};
  pl::MapField CBO{this, "CBO"};
  pl::MapField FormaCalculo{this, "FormaCalculo"};
  pl::MapField EmiteEnvel{this, "EmiteEnvel"};
  pl::MapField CodigoTipoCalc{this, "CodigoTipoCalc"};
  pl::MapField FolhaHoraDia{this, "FolhaHoraDia"};
  pl::MapField GrauInstr{this, "GrauInstr"};
  pl::MapField TipoQuebraCaixa{this, "TipoQuebraCaixa"};
  pl::MapField DataPgtoFolha{this, "DataPgtoFolha"};
  pl::MapField NomeBanco{this, "NomeBanco"};
  pl::MapField DigitoAgencia{this, "DigitoAgencia"};
  pl::MapField NomeEmpresa{this, "NomeEmpresa"};
  pl::MapField DescrOrgan{this, "DescrOrgan"};
  pl::MapField CPFFUNC{this, "CPFFUNC"};
  // Present only in this map. Event rows have no such column, so lines cannot be told apart by
  // copy through TnMoxMapEvento.
  pl::MapField NumeroCopia{this, "NumeroCopia"};
  pl::MapField FrenteVerso{this, "FrenteVerso"};
  pl::MapField DescrTipoInscr{this, "DescrTipoInscr"};
  pl::MapField DescrTipoCalc{this, "DescrTipoCalc"};
  // First of five UltimoFunc columns that stand beside the row's own company and organ columns
  // without replacing them. Each binds on its own, so a dataset with only some of the five leaves
  // the others unbound.
  pl::MapField CodigoUltimoFunc{this, "CodigoUltimoFunc"};
  pl::MapField NomeEmpUltimoFunc{this, "NomeEmpUltimoFunc"};
  pl::MapField CNPJEmpUltimoFunc{this, "CNPJEmpUltimoFunc"};
  pl::MapField ClassifOrganUltimoFunc{this, "ClassifOrganUltimoFunc"};
  pl::MapField DescrOrganUltimoFunc{this, "DescrOrganUltimoFunc"};
  pl::MapField NumeroCTPS{this, "NumeroCTPS"};
  pl::MapField SerieCTPS{this, "SerieCTPS"};
  pl::MapField SiglaEstadoCTPS{this, "SiglaEstadoCTPS"};
  pl::MapField DescrTipoLograd{this, "DescrTipoLograd"};
  pl::MapField EnderecoEstab{this, "EnderecoEstab"};
  pl::MapField NumEnderEstab{this, "NumEnderEstab"};
  pl::MapField ComplEnderEstab{this, "ComplEnderEstab"};
  pl::MapField BairroEnderEstab{this, "BairroEnderEstab"};
  pl::MapField CEPEnderEstab{this, "CEPEnderEstab"};
  pl::MapField DemissaoSemDissidio{this, "DemissaoSemDissidio"};
  pl::MapField CodigoSindDissidioEmp{this, "CodigoSindDissidioEmp"};
};

// One row per payslip line. It repeats the header's identifying columns and names, so a line can
// be grouped or printed without going back to its header row.
struct TnMoxMapEvento : pl::TFieldMap {
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  // CodigoOutEmp, next, is part of the grouping here, in the header, in the rateio rows, in the
  // totals and in the dissidio rows. The two Prof maps lack it, so rows read through those cannot
  // be split by it.
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField NomeOutEmp{this, "NomeOutEmp"};
  pl::MapField NomeEmpresa{this, "NomeEmpresa"};
  pl::MapField NomeFunc{this, "NomeFunc"};
  pl::MapField NomeEstab{this, "NomeEstab"};
  pl::MapField Chapeira{this, "Chapeira"};
  pl::MapField NumeroFolha{this, "NumeroFolha"};
  pl::MapField ModoPGTO{this, "ModoPGTO"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField BaseEvento{this, "BaseEvento"};
  pl::MapField ReferEvento{this, "ReferEvento"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  pl::MapField DescrEvento{this, "DescrEvento"};
  pl::MapField CodigoProced{this, "CodigoProced"};
  // A column separate from ReferEvento; writing one leaves the other as it was.
  pl::MapField ReferEvento_1{this, "ReferEvento_1"};
  pl::MapField TipoEvento{this, "TipoEvento"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
  pl::MapField DateDem{this, "DateDem"};
  pl::MapField DescrTipoCalc{this, "DescrTipoCalc"};
  pl::MapField CodigoTipoCalc{this, "CodigoTipoCalc"};
  pl::MapField TipoIntegracao{this, "TipoIntegracao"};
  pl::MapField CodigoSindDissidioEmp{this, "CodigoSindDissidioEmp"};
  pl::MapField DataInicialFolha{this, "DataInicialFolha"};
  pl::MapField DataFinalFolha{this, "DataFinalFolha"};
  // ValorProvento and ValorDesconto exist beside ValorEvento. The map does not derive them from
  // it, so whoever fills a row sets each one that is needed.
  pl::MapField ValorProvento{this, "ValorProvento"};
  pl::MapField ValorDesconto{this, "ValorDesconto"};
  pl::MapField NumeroLinha{this, "NumeroLinha"};
  // Links a line to the rows of TnMoxMapFuncContratoProf and to the two event calculation maps,
  // which carry the same column.
  pl::MapField CodigoProfTipoAula{this, "CodigoProfTipoAula"};
  // A second and third numbering beside NumeroLinha, so one row can hold a different position in
  // each. The graphic payslip keeps a separate counter for each of the three.
  pl::MapField NumeroLinhaProvento{this, "NumeroLinhaProvento"};
  pl::MapField NumeroLinhaDesconto{this, "NumeroLinhaDesconto"};
  pl::MapField DetalharINSS{this, "DetalharINSS"};
  pl::MapField Compet{this, "Compet"};
};

// Holds every column of TnMoxMapEventoCalculoProf plus CodigoOutEmp, NomeOutEmp, Compet and
// CodigoTipoCalc. A column added for both kinds of row has to be added in both structs, since
// neither derives from the other.
struct TnMoxMapEventoCalculoRateio : pl::TFieldMap {
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField BaseEvento{this, "BaseEvento"};
  pl::MapField ReferEvento{this, "ReferEvento"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  pl::MapField DescrEvento{this, "DescrEvento"};
  pl::MapField TipoEvento{this, "TipoEvento"};
  pl::MapField Compet{this, "Compet"};
  pl::MapField CodigoTipoCalc{this, "CodigoTipoCalc"};
  pl::MapField NomeOutEmp{this, "NomeOutEmp"};
  pl::MapField RateiotipoAula{this, "RateiotipoAula"};
  pl::MapField DescrProfTipoAula{this, "DescrProfTipoAula"};
  pl::MapField CodigoProfTipoAula{this, "CodigoProfTipoAula"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
};

// Has no description, type or reference column: a total is recognised by CodigoEvento or
// CodigoEstrut alone.
struct TnMoxMapEventosTotalizadores : pl::TFieldMap {
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField NomeOutEmp{this, "NomeOutEmp"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  pl::MapField BaseEvento{this, "BaseEvento"};
  // The dissidio amount and base sit on the same row as the ordinary ones, unlike
  // TnMoxMapEventosDissidio, where the dissidio events are rows of their own with a plain
  // ValorEvento.
  pl::MapField ValorEventoDissidio{this, "ValorEventoDissidio"};
  pl::MapField BaseEventoDissidio{this, "BaseEventoDissidio"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
  pl::MapField NomeEmpresa{this, "NomeEmpresa"};
  pl::MapField NomeFunc{this, "NomeFunc"};
  pl::MapField NomeEstab{this, "NomeEstab"};
  pl::MapField Chapeira{this, "Chapeira"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  pl::MapField CodigoTipoCalc{this, "CodigoTipoCalc"};
};

// Describes the contract, not events, so there is no CodigoEvento. It shares CodigoPercalculo,
// CodigoEmpresa, CodigoEstab, CodigoFuncContr and CodigoProfTipoAula with
// TnMoxMapEventoCalculoProf, and one contract can have a row for each CodigoProfTipoAula.
struct TnMoxMapFuncContratoProf : pl::TFieldMap {
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoProfTipoAula{this, "CodigoProfTipoAula"};
  pl::MapField DescrProfTipoAula{this, "DescrProfTipoAula"};
  pl::MapField IndiceSemanal{this, "IndiceSemanal"};
  pl::MapField IndiceDSR{this, "IndiceDSR"};
  pl::MapField ValorAula{this, "ValorAula"};
};

// Carries neither Compet nor CodigoTipoCalc; CodigoPercalculo is what ties a row to its
// calculation.
struct TnMoxMapEventoCalculoProf : pl::TFieldMap {
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField CodigoProfTipoAula{this, "CodigoProfTipoAula"};
  pl::MapField BaseEvento{this, "BaseEvento"};
  pl::MapField ReferEvento{this, "ReferEvento"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  pl::MapField DescrEvento{this, "DescrEvento"};
  pl::MapField TipoEvento{this, "TipoEvento"};
  pl::MapField RateiotipoAula{this, "RateiotipoAula"};
  pl::MapField DescrProfTipoAula{this, "DescrProfTipoAula"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
};

// Has no CodigoPercalculo or CodigoEstab, so rows are not matched to a calculation directly but
// through the employee columns and the dates.
struct TnMoxMapPensaoJudicial : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
  pl::MapField DataInicialFerias{this, "DataInicialFerias"};
  pl::MapField DataFinalFerias{this, "DataFinalFerias"};
  pl::MapField DataAbono{this, "DataAbono"};
  pl::MapField CodigoBenef{this, "CodigoBenef"};
  pl::MapField NomeBenef{this, "NomeBenef"};
  pl::MapField PercValor{this, "PercValor"};
  pl::MapField TipoPGTO{this, "TipoPGTO"};
  pl::MapField Valor{this, "Valor"};
  pl::MapField DiasFerias{this, "DiasFerias"};
  pl::MapField DiasAbono{this, "DiasAbono"};
};

// Shares CodigoEmpresa, CodigoFuncContr and DataInicialFerias with TnMoxMapPensaoJudicial. There
// is a single Data per row, so several days under one DataInicialFerias take several rows.
struct TnMoxMapReciboFeriasDiasDesconsiderar : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField DataInicialFerias{this, "DataInicialFerias"};
  pl::MapField Data{this, "Data"};
};

// Carries CodigoPercalculo but not CodigoEstab; a match against event rows that includes the
// establishment cannot be made from here.
struct TnMoxMapMemoriaCalculo : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField Seq{this, "Seq"};
  pl::MapField CodigoPercalculo{this, "CodigoPercalculo"};
  pl::MapField CodigoTipoCalc{this, "CodigoTipoCalc"};
  // Independent of Seq and ResilicaoSeq: three sequence columns live on this row and are not
  // interchangeable.
  pl::MapField SeqReciboIntermitente{this, "SeqReciboIntermitente"};
  pl::MapField DataInicial{this, "DataInicial"};
  pl::MapField DataInicialFerias{this, "DataInicialFerias"};
  pl::MapField Complementar{this, "Complementar"};
  pl::MapField ResilicaoSeq{this, "ResilicaoSeq"};
  pl::MapField CodigoConvocacao{this, "CodigoConvocacao"};
  pl::MapField Compet{this, "Compet"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField CodigoProfTipoAula{this, "CodigoProfTipoAula"};
  // The other maps have only CodigoEvento, so matching to their rows goes through CodigoEvento,
  // not through this column.
  pl::MapField IDEvento{this, "IDEvento"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  // Spelled Desc, where the description columns of the other maps begin with Descr; the literal
  // has to follow the dataset's spelling.
  pl::MapField DescFormula{this, "DescFormula"};
};

// Without CodigoPercalculo, rows of different periods are told apart by Compet; leaving it out of
// a match would mix the months of one employee.
struct TnMoxMapEventosDissidio : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField Compet{this, "Compet"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
  pl::MapField CodigoProced{this, "CodigoProced"};
  pl::MapField DescrEvento{this, "DescrEvento"};
  pl::MapField TipoEvento{this, "TipoEvento"};
  // Kept beside ReferEvento so that a row can hold both references; code that changes one must
  // decide about the other as well.
  pl::MapField ReferEventoNaoAgrupado{this, "ReferEventoNaoAgrupado"};
  pl::MapField ReferEvento{this, "ReferEvento"};
  pl::MapField BaseEvento{this, "BaseEvento"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  pl::MapField EventoTotalizado{this, "EventoTotalizado"};
  pl::MapField TipoIntegracao{this, "TipoIntegracao"};
  pl::MapField TipoApuracaoAnterior{this, "TipoApuracaoAnterior"};
};

}  // namespace holerite_mapas
